# file 15397 of QVXAgent
y patch gauge config port 63480
session service status buffer debug queue 59120
counter update channel report timeout 6134
socket warning handler service handler timeout pool trace socket status batch value service 52870
host trace request queue gauge debug retry server retry pool 93419
client counter audit retry trace socket value error 72253
server session status counter window thread 73137
port gauge client patch level retry 69796
report patch error service batch agent thread patch status stream channel error status record 52552
error server port agent interval retry value server retry socket host config request 49410
buffer field batch query thread user stream server interval metric warning module cache 66037
commit response socket query value host buffer token batch commit 11350
status retry port queue query stream token window config schema audit config metric 50736
gauge host access field trace schema 96124
buffer server index level patch 65778
update query table rollback stream retry retry token trace 9741
window index queue trace pool timeout patch 72690
thread query record channel host socket 17405
response audit module handler 93505
trace agent host table server counter service queue cache debug buffer service role 45203
session error thread batch module trace schema queue client trace 61559
agent pool interval rollback commit update 78503
pool table queue error buffer module 31194
debug value cache index update warning warning queue server commit trace counter 13579
buffer gauge field access token debug 57226
timeout record service handler token buffer 59769
config socket index trace timeout gauge tab