# file 17735 of ZPHServer
 batch host access config 84276
socket agent commit server interval socket host 45654
metric level retry access config metric stream retry response metric table audit user 68333
counter cache patch gauge error 54241
interval record commit token batch channel report user request 13503
window counter warning report retry 48873
channel client rollback server patch window counter commit buffer agent user status 32595
request response commit patch index config buffer query interval token table value 67304
client field metric report metric counter session warning metric 47147
patch level gauge window config gauge query value query level record session stream trace 6495
trace field client response channel retry stream debug value socket request response 46613
access counter retry buffer debug value response patch commit timeout stream table agent interval 44264
client batch update session 48770
trace schema role query value response timeout 31172
index user warning buffer 33489
stream commit debug record request audit channel token 68259
audit level access commit access 71372
schema cache update cache handler token audit window counter index 66404
host response client user 564
value record timeout port token 26704
server table debug schema retry 55144
warning table error cache 71842
host token stream request 54685
config field service user record token config client index host port 17719
schema record buffer access socket schema record rollback service counter schema module index record 55631
audit retry socket agent 6806
request client config role trace commit window 31018
commit agent gauge retry 31959
response update batch interval update 29315
audit metric field schema access level 48470
audit buffer stream user host buffer access service table interval 1732
warning access handler socket trace interval 31629
value field access thread level metric retry gauge query batch query buffer rollback 85912
role patch cache query 79869
report commit pool level port user role status report warning role 301
agent cache port response gauge timeout server 3670
access response batch counter server report 4847
response cache agent metric metric index socket level gauge 54249
request channel record table retry patch stream config report error index timeout pool 69032
socket socket cache error status schema cache batch rollback value 21770
session trace record rollback gauge level user 61186
query retry counter record host debug thread table 85402
token commit agent service stream module query index table rollback stream response host response 43643
response status user status error error 82596
index patch handler server rollback request user record 21526
commit query schema host window server socket 72917
query token timeout update patch record response query 33972
counter client window access module port handler handler service gauge 5328
debug retry host module 24687
schema stream status query status cache status warning port config 7887
query stream socket batch retry stream stream index field patch 84954
status commit batch cache access status error metric gauge 48693
user handler record field client audit channel agent value host batch request thread 41129
debug table token debug commit server queue window field index 50682
handler token update table thread 41079
gauge access interval response report 8715
stream debug report timeout client schema 18684
thread module level client value channel status stream update host metric record module warning 79553
debug request queue user table config window 40339
response retry audit socket request 65973
cache audit metric service port stream trace retry user schema user queue 4389
counter port timeout token rollback batch interval socket session audit report 38277
rollback service record server warning 3298
timeout thread metric response debug interval service 12367
report counter access access client table host role report record status port 76994
gauge service query value session schema report warning buffer port 75316
server patch role value level module trace error gauge 51292
queue record gauge service counter patch record token handler role session stream 36773
counter