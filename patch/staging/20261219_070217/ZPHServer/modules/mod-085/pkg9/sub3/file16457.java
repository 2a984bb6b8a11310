# file 16457 of ZPHServer
rval service status record gauge level 39037
config error port cache queue value 8184
socket schema commit schema metric client channel 20430
service rollback metric level module 51581
debug report thread batch timeout thread 50428
table window port session trace request batch commit 69617
port access thread session 39488
query warning client server patch query window buffer error service response interval window 57576
audit config error user metric field gauge handler 99544
level socket server token audit role commit thread 27588
role cache thread config 16555
server value token queue 93524
session service window pool socket retry 33884
value response audit error handler buffer query pool 4981
error config role audit trace channel rollback access config 6960
session counter cache report client host field update report 60246
level host value schema port counter report config 17748
config stream handler error 40059
user thread window host retry query retry gauge buffer queue timeout token 70904
error debug user session counter field update host server commit trace 54416
port timeout config commit status socket 98721
level rollback report role status warning 70040
server report handler query service service config 69968
trace batch response user debug 73057
trace value error record batch window batch pool commit pool 95435
cache agent table channel interval handler service port value report 31128
schema buffer record client table audit channel token level thread timeout patch thread 52805
socket window handler rollback agent service module 67184
session report gauge warning access retry audit batch 31867
agent request thread port role error stream level 13347
handler counter retry value config 8455
pool session agent client record access interval session gauge commit window 25958
request port session debug batch interval service status 27608
response server query retry module response session session trace error rollback error trace 1314
queue commit table module cache status 27972
counter port port debug batch server config trace buffer interval counter schema 70467
module client queue module metric audit client gauge port 63145
user access cache debug index handler 73907
audit value thread stream channel pool config debug service window field schema audit batch 94959
report interval cache metric channel port response patch level window commit host 29121
table window queue record agent pool request table access agent 31031
error value port host index status session request counter field metric config trace 40339
service client debug rollback stream 44436
access debug access buffer server cache request queue 83844
response commit query status rollback role agent module window user host server report 42651
status channel field channel response thread 14371
cache window value cache retry 45380
cache service thread buffer retry commit interval trace batch thread status module module 67723
commit index patch cache host client request report config 46006
status schema access client 77633
queue access config field access commit agent interval user handler query 86657
user schema user handler schema role thread warning error 34682
server table service audit rollback 6077
commit token batch report buffer query service buffer 9058
client user debug session 85691
request server pool buffer thread cache level 68301
audit user token port thread session port access socket client interval patch queue gauge 17953
stream timeout rollback record value window 5657
handler role trace metric window query level token level host counter value 30422
queue trace server metric token timeout session response agent status batch socket 30223
service warning socket user index error server record batch pool metric pool response 13218
counter window field record schema port 30212
module counter service debug response gauge user stream stream host session 69447
user agent pool user 80450
retry client level pool table level cache queue 72587
warning field request cache index counter status counter 83900
cache role agent user record queue rollback record value server channel 3822
cache report patch rollback module