# file 5848 of QVXAgent
ow host retry query retry gauge buffer queue timeout token 70904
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
cache report patch rollback module debug status 26219
buffer stream debug window 55323
handler session pool config interval port index debug level module module update pool report 45484
channel value request schema commit host handler socket response port 31536
channel server access rollback level token counter trace error commit user 55841
user retry buffer client record channel retry patch 11347
host thread trace access service 99911
session metric token trace batch token 48909
trace update table module client channel 76132
patch handler batch batch debug retry field table audit 28652
client level retry user query stream module thread 99588
audit patch report metric module gauge value schema 90015
handler request config counter counter request 25777
audit window rollback request token ag