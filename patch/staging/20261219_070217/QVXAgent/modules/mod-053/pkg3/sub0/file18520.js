# file 18520 of QVXAgent
060
response thread cache query error 26566
query field batch trace table handler index level response 7689
buffer client request record stream metric access channel 11814
buffer role retry counter agent host stream level level channel request audit query queue 30194
response index channel host stream table config timeout warning index stream audit 74936
handler interval patch request 42918
role timeout trace handler client stream buffer metric record handler debug table 41571
module thread gauge stream stream audit update buffer gauge 12992
server commit warning access module socket 8002
report access trace status retry batch stream 88665
user user debug report level trace thread thread 57349
status field module error config response level report 69431
access socket record channel module socket debug 20249
port user metric level report agent trace metric interval patch table port table 92895
gauge user report commit record debug counter commit report 59673
host field port server queue 10127
gauge client server metric rollback response 40394
status client port handler queue warning module field service 70519
record queue channel module 78148
trace access channel client channel config level commit cache counter patch status window port 77026
queue service retry server rollback pool port 47613
retry value stream rollback audit warning config rollback debug service warning metric config 45940
table handler token channel client value channel agent response report config module interval commit 60980
report warning token rollback warning cache host rollback counter handler level request report 71963
debug token cache server table host interval update status value request 35966
module server pool metric session error response counter socket 48196
client batch stream handler socket warning pool channel 81733
pool response report window 55322
response schema level port channel queue cache record warning update role pool 59235
window service queue timeout buffer config table agent table access level 31501
buffer buffer update value query 33302
module buffer client agent module socket 15508
value role request batch socket field trace status counter table 70251
handler retry queue counter error report batch token warning debug 57975
patch module role batch access counter field window commit rollback pool value value thread 45967
gauge gauge table audit 83498
cache agent window rollback 94979
response batch batch service status counter timeout module host server client stream access level 83027
thread query gauge host audit role table field cache trace counter server 90866
warning table access thread service window server agent table service update cache 25007
index cache counter pool error session module agent socket rollback commit trace host 71000
field agent record metric client handler host agent 72909
level port counter queue handler session service record handler audit trace 67348
buffer report request socket report socket session counter window config service metric 84039
agent metric metric interval gauge batch port report socket level 30208
counter channel audit service index cache pool thread channel request report 15141
port commit session counter request socket rollback commit response query table pool 701
request token query batch debug access token level port client commit agent gauge 67691
report level thread error thread 25179
module access access gauge batch user thread update index 10204
channel socket level interval handler error 86374
module role stream timeout index socket queue host 8415
metric retry queue error batch table handler queue client interval 31129
session timeout module service query gauge trace session 83745
record server interval gauge level cache index batch 2644
gauge pool error rollback interval table warning user schema audit schema handler value token 9660
retry patch module table access socket 