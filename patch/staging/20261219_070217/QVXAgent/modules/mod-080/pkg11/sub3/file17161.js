# file 17161 of QVXAgent
ver query role timeout module level record 43878
record user window socket retry trace module report update role 41568
gauge warning gauge patch role timeout 90996
cache patch retry trace access 69774
schema handler schema thread value index table commit warning 51752
client debug commit table metric socket interval request channel level role session 85794
schema server timeout token report request host window update 73167
field pool timeout port 2468
metric client timeout user metric 14060
token agent server channel server timeout retry agent trace value trace host 60889
metric warning error service rollback thread query rollback index field status session 86223
port table record socket token error server update user 8783
query field value channel trace timeout schema 86125
response counter metric role retry socket schema cache 56967
debug queue buffer retry value 2415
queue agent handler rollback response client role audit host thread gauge socket table rollback 18065
batch agent schema module trace batch timeout 87525
window agent update service table schema counter timeout timeout module channel 95561
window access value module status patch channel level service 4274
client access agent buffer thread access access index config counter 19440
port host rollback commit patch server debug timeout report field stream window 93135
client schema session port audit batch queue record pool field 47698
report token socket table value commit value 48388
request socket service warning retry patch 62720
metric batch window interval metric window debug stream request 39523
debug metric port service debug update trace socket schema buffer 3840
audit user window queue metric buffer 73874
agent field thread window batch user client gauge metric status pool interval 84748
pool user schema server level 8764
schema metric metric warning interval record session table value 32577
debug status trace report role module user gauge response handler buffer handler 31319
retry agent query schema server request session token channel buffer user audit 46677
metric field host audit 74108
warning metric metric status thread value service access query counter token thread patch debug 33596
gauge gauge record cache 72982
client warning port record 38995
table field index trace thread socket timeout 90642
access server error