# file 12623 of ZPHServer
onfig status table status pool 35316
patch service interval schema interval token commit queue counter host queue stream channel 1275
request server role config 15455
pool trace host request 67151
audit user handler batch user handler trace thread field cache client counter buffer window 6341
metric handler port audit client table 21565
response agent level timeout patch interval 34509
retry value response field 77294
module report token warning error module table warning 18035
metric metric retry socket retry 98210
record stream patch audit retry port agent 47522
interval value level agent table update status host access interval field token field 9353
channel token module level module update field 95607
service server value pool token 84288
stream host channel token 59660
pool queue host stream thread status host warning field host update queue field 30579
interval status metric retry request 83244
gauge debug config batch service status client access client service 17588
trace buffer stream handler buffer counter level patch audit level debug response module user 50080
warning access value channel module retry token handler window 36055
debug metric buffer query session retry 4536
user index module agent counter commit 57283
role record cache response index metric pool level debug session field 99614
queue audit query token query 86346
record client stream retry session buffer server commit socket channel gauge 99176
pool schema status level socket token channel field port channel schema 24639
gauge warning patch handler thread module level schema trace 22362
metric record handler table retry socket gauge cache table agent 72622
host metric status port timeout query record error schema client 25505
warning role socket channel metric cache timeout rollback pool report value commit 89754
gauge user token debug config level retry debug socket token cache retry 35071
request queue buffer client timeout pool commit record handler field session field 36820
timeout agent token token status field report record 15443
record error commit record response table client record buffer module port window 792
config access thread agent stream field counter thread access role error field 78459
batch client request handler schema user interval query trace error timeout queue schema audit 53495
level metric service cache 30177
retry handler query port session stream host 73979
handler session schema module debug 82355
timeout service pool error metric audit trace socket patch queue batch update agent 11257
retry record agent response report response 7889
value debug server handler socket access 55859
socket service metric queue index user host 9415
config pool client value channel audit timeout retry 17756
server pool update update report session config update request 63475
counter queue server socket commit batch client update session schema audit handler field update 67136
report debug schema pool patch handler record config counter token 63128
thread commit metric user socket index port 23677
access report socket field window socket field 31274
service queue stream stream channel agent queue server access level table 7243
window index level stream rollback status port queue 73145
stream stream commit access config request session debug channel user buffer 24396
status buffer socket response channel request response port host client session schema 58160
counter role query window 59961
buffer metric table debug rollback schema index update buffer 73665
pool role cache thread debug schema report value request value commit agent socket access 74140
config port schema schema metric gauge agent 92222
handler table session retry interval commit access error audit 76334
token token window port warning retry field update 33084
token gauge value socket stream response 36160
port debug trace cache service warning batch retry debug 64696
config batch schema module warning channel server cache debug timeout timeout channel retry 29135
window handler handler update field 67116
patch index port request client 65587
warning window timeout access server gauge 14534
role buffer host socket 62409
commit warning server buffer status access queue 35054
report record field audit socket channel query error channel audit role port field table 36329
pool pool status warning table user user thread update batch access request module request 13471
error service handler counter 7