# file 4077 of QVXServer
che window channel batch level report audit token 92159
host batch module stream pool pool field module pool commit 96325
socket error metric service interval batch config module debug queue agent token 15452
user channel trace patch role table service thread 7185
patch level metric client request interval request request value 40275
token pool window request query update rollback module retry 14651
level table trace host report agent 77694
record service field role counter handler 42785
server buffer timeout debug response warning patch config access 7079
debug level value access cache token interval debug warning service user schema stream rollback 55838
handler level patch update request debug 45471
stream agent commit trace 34964
report service debug client update metric query schema timeout cache 88446
patch trace pool window pool token session level index 27033
user server record interval buffer warning channel cache counter update buffer 15901
request window interval schema thread schema session config status record retry field 61267
host interval request trace token user stream field debug buffer interval index 91436
commit buffer window patch warning host interval audit cache level config port pool 47623
audit schema cache schema stream timeout thread interval query user timeout config update schema 66788
thread batch channel status response metric 27871
rollback report value trace report stream gauge rollback update host role 59554
level value service audit response agent patch response timeout table 46180
counter timeout commit trace server debug record 96050
module service thread handler update 20806
status interval token status channel trace 63308
pool client error patch query audit socket value role port index 7673
status report audit buffer field schema token warning token error window 68103
record buffer access port metric field query audit host access 64904
window patch error counter 95549
stream module value batch report value user record thread rollback record retry stream service 3836
queue report server server window retry patch query patch module interval host table 14912
agent config service timeout request query config warning field audit patch request role value 66959
counter table record gauge patch client audit schema warning buffer token socket module patch 21001
role user query module metric stream value audit module counter value audit report queue 19558
client value queue port error counter agent user debug thread 60741
schema level port channel module warning 68852
channel module status host debug index patch session retry agent warning token gauge 112
interval schema index handler token commit batch debug 78644
update role query gauge channel metric access stream agent 18257
query response role patch buffer gauge service thread pool buffer status stream timeout 75875
report channel gauge record cache field timeout metric status error status 20604
debug port port counter 83844
agent handler port client report commit index metric batch timeout interval retry 41923
metric agent host rollback patch thread module server pool query 70817
socket server server buffer server batch audit queue record metric stream table 91071
port window audit error 19399
request window config audit socket handler report patch thread config service error token 26006
patch stream channel window access 75256
interval index stream pool handler rollback window access buffer 19599
role update interval gauge warning 43538
session server metric host port buffer update handler table field schema 49282
commit level error update channel request 9256
port warning query channel batch record report role timeout pool thread 69341
response request interval response gauge level 32212
batch token patch host index client gauge access 40892
cache table record query trace queue response 