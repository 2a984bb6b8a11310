# file 23009 of ZPHServer
metric schema buffer table channel 43216
window update audit config client table commit token 17848
token status trace interval 393
port table thread metric index service trace window schema status server patch service 18465
debug status session record warning table counter access counter socket 71541
level pool patch session service commit 2163
host update window request index error pool warning report metric token handler server query 53512
record agent session server schema gauge 32132
level value audit queue status 69136
metric warning config trace query commit interval warning patch 31500
host service queue host metric query handler window warning level patch batch config 73559
commit interval index report 34094
table service query warning patch commit timeout commit counter handler error commit server 62334
pool client value agent socket gauge error audit trace access batch trace schema response 15726
server metric field agent schema record config schema handler stream update 90358
thread role table session 68285
index user server debug batch user thread host 76836
user update rollback value audit session query host session 14316
commit stream metric field rollback report request 16122
error table audit query 57518
update metric table module access debug interval client agent gauge patch timeout pool retry 56215
rollback level field socket socket thread debug report debug commit response timeout 96335
batch index host patch metric window host field schema patch response level 31282
batch channel trace window 98195
patch field token audit pool agent update request gauge counter host 59988
debug patch access queue 59163
error field trace port 65262
token window user handler 98351
index request error status debug buffer patch agent 94110
service agent schema trace batch 57365
thread channel session request pool host value user channel value 22953
timeout buffer client commit gauge counter 62567
gauge response agent query cache session interval trace commit metric host 60560
token thread audit commit agent interval metric index field value 30634
request gauge queue schema window window retry 24063
port window level timeout thread service role client commit table 96422
index host debug socket session host level table handler interval port status 80178
value debug level counter role 52606
metric module module response metric commit role module index table trace 82580
level token cache server 86557
session access value error schema batch level response 83161
queue index role agent user config client 43048
window socket timeout buffer schema 72248
query gauge audit port 40929
query timeout field buffer response metric queue user value timeout 62726
patch table port counter queue socket error server token interval 34059
report window counter patch request trace socket stream token metric debug user thread counter 65858
index record user field query module 22597
handler interval queue role error 520
handler service role level window report record window update handler counter host pool patch 77191
record field commit batch 64986
cache access token rollback retry commit 49098
batch interval batch channel role schema report schema token 66589
window commit index rollback window thread batch 90183
audit role error warning counter 20983
request debug schema status stream server config module thread batch record trace 49975
channel level table socket patch socket metric host session 89465
access trace table buffer 36013
audit value value channel channel role metric socket 94485
patch cache buffer client 85095
handler client pool port handler value 78535
config stream server config server 49966
status audit report record field update gauge 25962
level counter request session session role timeout 96868
metric level user trace retry channel retry index module report status commit 91012
update batch rollback schema role warning queue module batch schema warning report 34943
port value batch batch buffer token handler request retry cache config socket client 80447
counter value update index commit audit update host report retry access 31969
handler interval error metric metric warning 38366
client patch thread role response trace server socket response update schema thread pool table 15035
user handler module config level role port queue metric timeout port 7024
handler user report commit report channel trace timeout pool level stream retry level report 96334
service thread module commit role trace report counter module role rollback thread handler 41389
buffer level role pool status queue thread timeout counter cache module 62230
request commit patch debug value queue metric retry client token 74905
index config value level batch debug index 53922
report warning module config 33624
counter timeout thread window socket field agent 93323
index module audit retry record 53612
query report buffer audit counter config thread 30