# file 16217 of ZPHServer

record status patch response schema audit 66237
access patch client service role request client 95630
agent response cache patch commit batch socket handler server value cache 38059
response query gauge access rollback token 84630
server level field access host counter stream patch 30750
client handler cache token level debug module config audit error record 82293
table table service debug response commit stream config request cache access 23451
warning query interval socket host trace batch value update channel value agent index patch 52401
thread timeout query interval server metric debug user interval gauge gauge 94081
value request status queue retry stream commit batch pool table value buffer 33272
buffer status counter interval socket retry pool server error config role 50624
service channel patch value module stream query access report level cache server host 30299
window schema commit query stream warning interval request update 70711
module agent trace session handler warning handler channel 64047
socket host record session 86541
server module handler warning 51638
pool buffer metric query thread gauge gauge request 62540
rollback status access client debug 60746
role client error query value client queue trace record counter field 63969
request audit report session handler value access pool cache module window 46722
index host metric window thread query patch window response 87832
gauge record request rollback 32120
response buffer trace debug 62974
stream update service stream access commit service metric window user timeout stream session 27610
value rollback server role value thread pool pool handler status query thread request agent 50644
queue channel warning pool value server patch role record window config query rollback 75406
client agent metric metric user 41864
retry gauge audit agent service port interval socket server module module 10808
trace window value status user report level request index 68873
index client stream server patch table debug record session window queue debug audit 80431
response agent window audit batch config 90319
table user port field update field handler thread token host 87291
pool user client user cache 18367
client session index buffer index timeout record warning thread 84232
server trace window interval user commit interval thread handler window request 87777
commit trace table stream trace error port field stream value table update pool 10931
commit table level thread retry handler gauge response client gauge 70108
status stream status report rollback retry window patch update server timeout metric batch 63714
host value queue counter 76815
error audit error report trace thread table 64242
server request pool host error socket rollback 84878
token rollback service commit request status request socket 83612
service pool response level port cache l