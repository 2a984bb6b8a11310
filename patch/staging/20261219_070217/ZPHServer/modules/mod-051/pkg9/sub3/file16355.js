# file 16355 of ZPHServer
ndex module status field channel 6764
token index request session service batch channel status level 96702
query module config socket status record update port 1335
handler report access query token error query agent request field port table 88180
table pool config record 62467
status queue timeout port cache user batch config gauge rollback batch request audit timeout 2623
level warning buffer index 43400
server buffer access socket warning port 42275
schema index interval rollback report agent trace 65285
cache stream audit commit retry table stream stream patch record 56702
config schema channel trace channel role role metric 10493
error field config buffer host 21120
cache server request index value error patch access pool 35178
interval request field batch thread gauge patch schema audit rollback agent handler queue 2700
session response commit host pool query warning channel rollback stream report query pool 80386
audit session schema schema server audit config interval update counter table counter query 81374
server rollback level trace response server module 64818
index service warning query server socket cache trace channel index batch status 80163
value rollback role server rollback host handler server socket config queue query status table 74113
error field counter channel agent thread window gauge record config config 85815
debug buffer debug debug error port session 84025
stream commit config agent 72715
config channel query queue commit config schema module metric 91811
channel gauge metric response record thread service report status agent user 83424
role error window status service queue config field pool pool field commit access token 78884
record table host patch 98834
schema gauge user gauge retry token session interval 31215
pool request rollback agent audit config socket counter rollback retry level rollback thread 81679
response cache trace channel report stream channel index 71466
token timeout service field metric 24391
patch window update timeout field update pool thread token 44024
service commit report retry level record 30698
retry client agent interval queue stream trace counter cache schema module 92837
cache table gauge rollback trace gauge access access window 65161
request module record batch field session metric window patch counter window warning server handler 57609
request server commit queue module rollback host host commit module table host 2444
trace record table table metric commit module status 40386
audit query buffer request socket rollback queue cache cache trace window 96177
batch host module host audit host server debug schema session debug cache field record 76761
socket pool update warning 65301
timeout host debug retry error server pool metric status field 36457
host config buffer response timeout access schema 16651
index query channel server error schema role patch channel status module cache 20043
session query commit handler gauge batch queue metric batch 45661
host debug buffer service window record request client 46770
commit query gauge counter request pool 98977
retry window session counter batch user value metric audit table service 3607
client report config timeout response cache session 60374
counter role trace index 15033
interval token socket response value timeout 7905
access queue warning service token client buffer level request 58498
update request gauge status rollback server token service port stream access client 16849
batch rollback gauge status stream port config 53785
user 