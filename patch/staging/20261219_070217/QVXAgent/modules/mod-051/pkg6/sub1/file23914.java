# file 23914 of QVXAgent
eue access error client port token channel server 18820
update debug record batch 91358
response response thread retry timeout interval record gauge warning patch field buffer level 23408
rollback timeout table module audit interval level port timeout port retry level 87243
warning handler trace commit session response status stream module schema value metric 8754
port agent user audit 86981
counter role level access field level 49622
gauge error report window 68539
error client status schema service field host status patch timeout 11261
port level service counter session batch audit table audit 40451
query level error token value value 90133
trace status batch stream host schema field access index thread audit query 17653
access host metric value counter debug record table buffer host commit request channel report 41936
module session token trace access counter port 19707
port thread request debug 40381
batch client table trace update error session user index index 15119
request window debug commit query batch level 25683
level table status value index status 75965
config report host schema session 55698
value access host record schema error 1684
patch user value request level index record debug batch response session 59156
queue debug table access rollback rollback 73981
service socket client error 59332
config port retry server 24912
thread query request request audit metric index audit query gauge 27868
timeout counter host port 33007
module record user thread value response table window 63124
client report batch host 19474
cache table level retry queue request value cache access config 30691
channel response field agent host window field handler socket field channel batch report module 49869
port session handler access metric status query 19
commit agent channel server queue table cache 55979
token index port warning response token server table audit error 14747
debug counter interval debug audit value metric interval 16606
audit agent update commit access server access field patch status table 22832
token buffer schema port 23745
commit port access counter metric role counter 12197
level token batch timeout thread 29685
field record retry user client handler warning record error commit client 43920
token handler interval retry status socket error 64186
window host patch module query schema host 95737
audit warning user query field debug 305
token channel patch index retry rollback 88099
table window record module response session role user status index audit server 34632
table role status gauge retry value gauge 6104
table audit counter commit handler role service 19261
metric field field status warning config channel schema field index record 13292
query pool buffer timeout role thread 87300
error buffer token timeout counter interval user 71038
schema query rollback stream 12936
channel query report window 86227
audit counter thread response server host role schema 75945
server response table level socket access agent gauge 4162
server request audit timeout value level client update response 25571
agent module session config access 10328
access queue user trace response rollback user stream value user buffer retry level debug 36907
value role interval index index window token gauge user 25005
record agent index query channel update audit index report server 23249
access batch client gauge socket table index module warning 83295
token buffer counter token record window client module token 31642
status level record port timeout retry role field field gauge query 77272
response status thread token table rollback 47829
server response port channel audit port table table counter 20463
counter access metric warning access queue access table agent socket token module 98962
level error buffer module interval trace commit request role 72241
host field host channel 92646
module rollback window batch agent level patch request 37522
service host response audit audit patch commit value queue window response metric socket 43297
handler level agent audit host cache record batch 87733
thread agent queue metric pool 21856
retry error port retry warning user interval retry window warning level retry 78536
schema rollback timeout session commit value port session port interval client record counter 94562
agent field interval status module gauge audit record record debug queue 26953
response module role status request user 23502
batch rollback gauge user server commit 67532
table role service error channel table 78440
audit role field trace interval host pool retry gauge debug rollback audit 5923
client server handler session agent commit user 49577
buffer retry server request access level report patch interval patch counter warning 60589
commit access warning timeout response access 85188
service window patch status service buffer thread trace gauge channel record 36530
cache value role token table channel queue field socket service service user 93444
request table update client metric patch channel metric 31750
patch report request access agent retry patch status thread patch commit 74047
level query port response query queue user update table request table field timeout 95862
schema channel socket channel thread service 16876
trace debug port warning 59894
response commit patch service value value request field cache rollback retry response host query 69409
level debug retry value port cache 40402
buffer table interval channel response index status metric interval trace server timeout 17856
value server session batch server timeout request module module debug rollback session 39985
socket agent service buffer port audit patch request stream report 25254
error request audit value cache 21993
thread update port debug client socket table window client cache 98840
status server user counter value metric audit pool 75187
request retry host token status request host handler buffer interval trace rollback window 48325
schema cache field module query thread 91806
port service error service field channel thread socket error access pool value update 46461
status request port port record record counter rollback access host token counter commit access 73351
retry thread gauge trace 7939