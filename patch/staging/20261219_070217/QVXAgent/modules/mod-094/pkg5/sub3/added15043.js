# file 15043 of QVXAgent
tatus batch counter table request patch 28882
query debug channel role buffer session client field agent 83708
metric port server window report socket error host retry index 19857
rollback retry metric query status report service trace batch 57785
interval handler value pool service commit table queue timeout socket buffer metric request index 23730
counter error user record stream 86045
gauge token debug report retry 64599
patch config interval request gauge channel agent channel session cache access buffer 12072
error buffer role field agent response session field token schema thread 53428
token queue value role rollback value patch 28297
rollback timeout level report counter rollback counter 50515
level trace schema port record 46082
interval port server token counter queue config query 78091
service channel timeout pool field 23940
schema patch index table metric 16080
buffer status level report timeout buffer record channel cache channel status retry channel 55683
role debug patch pool counter role pool 13188
port retry server error commit response cache schema patch metric 19935
patch status queue retry interval port 96396
report cache window audit session record update 76658
channel gauge config access queue cache handler service field counter debug 30022
audit timeout interval client handler metric trace audit pool channel 24056
stream queue host client 26640
update debug audit field field handler value response error 30293
error port client rollback server report gauge service request debug metric 79023
level pool service report 19614
session trace client config update update retry session 64715
agent table cache stream config module stream pool level port config schema 68474
debug queue request field field window level agent module table pool 37974
index role counter record client debug 91111
window warning request batch response 21039
field window thread stream session channel access module handler 36360
index module status field channel 6764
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
session query commit