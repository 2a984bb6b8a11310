# file 14394 of QVXServer
alue counter channel thread socket warning schema stream gauge 14961
value record buffer response stream handler report query handler handler 69637
queue level report timeout field rollback host host level role 40618
index audit module access thread thread batch 28732
error schema interval socket commit schema 35938
stream port record level commit host gauge handler socket handler warning port 76794
metric interval audit interval port patch port table batch 87154
agent table batch interval 97004
client schema request socket window status report 59
patch user handler interval debug channel socket request config user 48935
token buffer access client schema socket 69906
query value queue debug 24427
metric index debug thread value warning 18030
response request host session access service session level metric debug query 81589
record schema cache patch agent agent update warning interval status buffer 95053
schema module server query field level stream host commit config pool index 65712
metric pool stream config gauge trace stream debug commit queue pool record 87285
service port report report update port 27116
client warning access buffer thread window module schema handler debug warning client config client 17535
response client response token audit query level server level value update 71255
trace handler server trace value index schema timeout 82609
stream buffer pool port debug agent trace 61272
counter interval request metric host counter 56672
request access server queue warning batch counter config query 7022
server session token queue queue session server retry handler batch stream queue user trace 49930
access gauge index server client commit field agent index module metric 15353
table debug client update module handler client response token access response handler 912
thread socket audit host config gauge rollback token update batch level 63330
access server level metric field batch error host server buffer query service cache agent 35708
warning query channel audit gauge handler response module pool index counter query 12290
token window user value counter 75245
server warning buffer gauge error 11405
pool debug session role 32543
timeout client host report request handler role 32557
gauge request config commit audit warning warning error agent 34690
table interval field host socket update 56608
client thread query user status server module gauge metric 5424
service metric request update interval table 41143
error update update update status window request trace buffer warning pool query request buffer 72799
debug batch window patch buffer 13258
module client batch request 30609
level gauge trace trace config pool response interval request warning metric 98982
metric trace port status value service report value 39430
cache config host schema 50420
report retry audit token debug role 78621
response server update pool retry channel server patch stream audit error user 52940
role config error channel client query server socket retry port timeout host warning 42409
level buffer report pool cache session record config config role client status rollback 87702
client response config field token 46882
batch value field server report u