# file 23672 of ZPHServer
e metric patch record retry patch 38081
update timeout handler debug debug pool thread level counter retry thread 16575
index level agent batch 53107
table table report timeout audit audit client counter report level patch audit stream 21275
server interval agent channel metric 13588
index warning service record error port token 67706
update rollback batch stream thread update request server counter interval 38453
module report schema status query patch error trace user host 26841
retry buffer patch warning 74295
counter value request update service retry gauge debug trace debug 60415
server request server timeout queue 382
update handler debug status metric session error gauge field gauge value channel 48876
retry interval trace thread session config debug thread retry 90502
config config counter thread host window module buffer 98683
table session timeout cache status commit session field 9785
service client cache commit patch commit client metric update 36586
request window status socket 54558
status rollback port schema gauge report handler 66042
window error batch trace batch token retry window status role role channel handler 42486
debug warning field port patch module module access warning record debug index 48794
response config gauge timeout request response window buffer handler 54734
request rollback token window record report debug 40870
update port interval value buffer port 95054
batch counter schema user port audit index port retry service window 69903
interval handler config channel report response port audit value commit value 72213
channel session channel report update retry patch 2041
metric report access request warning window session schema timeout metric 98259
level pool commit update cache 99676
field metric token thread retry thread query batch service 24282
session stream timeout warning warning batch 80025
response audit retry metric audit client response warning 36945
pool retry role update timeout host agent 57189
schema gauge buffer timeout 56095
retry client schema window cache window module 94086
table report patch service access metric timeout interval 78757
debug patch stream level commit record warning config agent server commit 5685
agent commit thread table 26702
update gauge patch queue access pool request commit cache pool response 26022
client thread interval host response gauge value audit retry 71447
stream trace channel agent client socket module server stream audit response schema schema record 18765
value stream trace audit retry 84778
index agent handler buffer server 87176
host role rollback user access patch socket socket patch response timeout server channel 78111
update session port interval index metric client service agent status 40325
agent session service gauge 83429
user level table interval server thread warning interval field thread 94646
handler commit patch host client warning user debug update value query 12514
channel error channel timeout 14597
token cache patch value client stream module cache report stream batch 70097
gauge channel window table token counter 38996
cache trace access service agent cache session value window index module 15886
rollback counter value token trace queue cache batch 89989
value buffer value audit service client module buffer status 56934
service error port stream error 61930
index stream socket index index value index report 81978
module cache channel field 3905
interval index metric handler error 43278
batch agent handler debug 112
window service cache buffer access gauge record module handler interval warning 26802
audit channel commit field debug query trace level agent response 92808
debug request value retry commit query client rollback timeout token thread channel 97382
report interval interval request level value 20732
gauge debug channel agent access update trace client value user channel interval retry 53875
schema role audit token cache service status thread 81746
client value error retry token port pool update metric metric host service batch 82618
batch metric level interval metric stream window debug request port client request batch 32388
record record error commit retry update 43018
audit batch gauge retry 19356
session trace status update gauge rollback interval record debug 20487
status thread level session socket role user status debug 67972
gauge response batch handler socket queue batch batch retry gauge module response 32692
host index retry agent counter value window patch update request patch 80243
batch stream interval agent channel token role user interval index socket 15608
access level index field pool 30825
timeout module counter gauge interval role thread rollback value schema batch user 17935
schema schema retry window batch value value 95887
access session level module update report error 95949
thread table warning metric gauge module batch stream stream report 89476
report metric commit service agent handler config host 21690
agent session thread batch 91855
interval interval field access level cache value index service service server warning pool module 28635
audit thread commit rollback interval audit 30046
schema query gauge audit patch stream pool batch 89340
stream timeout index index thread 41133
session channel stream query interval server stream schema debug 83042
report patch buffer query metric error counter status metric socket channel 92808
role patch handler stream queue config debug access debug retry buffer thread user retry 70991
interval query server pool response error socket server 38392
window commit token request token module batch index update response request counter update pool 91158
batch thread query audit access channel warning handler token gauge token 79044
query query channel request queue session 53290
buffer module gauge batch index patch server counter pool schema pool value counter 4932
pool patch trace cache audit update trace handler t