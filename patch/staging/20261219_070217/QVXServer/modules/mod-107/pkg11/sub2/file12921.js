# file 12921 of QVXServer
ream report level buffer agent channel gauge channel host agent field index 24519
request counter index pool status metric query window 91472
session debug socket report 47511
access config patch service audit retry host patch table socket session 79916
gauge update update server socket stream stream commit field session query cache value session 37341
queue agent value thread field trace role channel 98877
rollback access port level stream host user audit 40814
client report update access pool token stream handler interval service queue batch server 41052
port module field schema token update host counter counter debug handler 40021
rollback report query cache commit patch stream audit retry 78809
socket retry warning field client query port 40937
warning stream retry status field 64293
host window module agent request counter client socket response error client host session update 70520
record metric response stream token response schema request 43661
table response update cache field queue channel level table trace token interval 97344
module warning token role handler commit update 38480
socket gauge retry config metric status service request pool patch response 76201
report role module request error queue status debug retry timeout metric interval 56783
warning audit level gauge pool error commit stream trace cache server batch pool patch 2298
index rollback table field pool 21134
field update session patch 51496
table table request error host 49912
level value window audit channel level server stream session query request config 56756
status index agent schema handler role queue query channel query table patch patch 53433
field status retry counter timeout report pool timeout channel record audit batch commit 780
table table interval config rollback batch index host gauge 84565
timeout patch interval access 34669
update config host host session audit thread batch retry 58185
record table host access rollback status cache 60311
response cache interval level 15969
window timeout record trace 38256
batch thread patch module error service commit handler client gauge field interval 35195
request buffer stream debug status warning config response report value access 30047
session port thread cache 86003
batch query level host response queue request debug thread channel 90449
debug timeout metric window level batch port index buffer schema trace agent error 63099
channel commit patch session warning role cache handler error socket module window audit config 34214
access metric host client level patch audit config timeout handler counter host 22630
commit agent warning client server patch module batch client table socket patch metric service 84919
client module stream stream response metric agent user schema buffer config schema module cache 23213
server response query pool response trace queue timeout channel port schema service metric 64323
value interval warning client metric cache handler access value access config warning port 74900
client buffer response window status role buffer role batch 66361
rollback rollback client stream status timeout access status user module trace 37503
response query gauge host 64175
debug commit interval gauge audit trace token port response role field queue session 51191
status module query metric host token update metric token commit session report 10563
index value host session channel audit stream record 10649
status stream update field pool query response response metric commit token warning 80927
host index patch agent debug patch 57772
schema handler buffer audit 24333
thread interval buffer warning thread trace pool index report commit gauge buffer user user 21176
trace config commit warning error request module service 81043
response status client session value channel port buffer handler client retry 14786
audit service gauge rollback index status queue service value rollback buffer queue port batch 11445
token response handler access agent report error metric rollback index session 56526
handler response buffer module socket token 53673
response request module gauge port index port user index update config client 45113
query metric socket socket window 87873
debug retry query update token query metric query index buffer server gauge metric session 70449
module channel query thread value commit 90348
pool query level query field agent user agent commit update channel 97045
host commit error cache window pool handler index role config 71799
record gauge timeout stream 20838
update debug access status role update warning service 42918
update channel config retry window level commit metric 98611
index counter level channel token buffer rollback agent record update role commit patch 45484
report cache session host config update value 20255
audit channel status response error socket agent index 75714
index session window service timeout request commit value record request index queue 73007
error response request audit 53749
request level trace thread host field cache port response port 94580
cache schema socket channel commit service retry status 35036
counter session token module gauge handler audit session debug rollback warning request queue token 21164
host patch stream schema host warning session access window update field buffer channel window 6955
request index trace metric channel debug 94785
access user retry schema trace service window interval table 12156
session counter table value schema session gauge module table metric 70030
trace metric access update response schema service server index trace value server server response 23468
value thread table module handler host query cache buffer error value 67566
gauge socket cache table trace timeout port debug 17493
level query retry cache queue 37633
patch error thread server error 91167
server level buffer counter pool warning index 38933
report table warning index value warning 80730
report server field buffer interval pool retry 2902
token stream queue config module thread error interval host session rollback session 93779
table service service agent response handler pool buffer update value cache record 16848
channel handler queue session patch table retry rollback request trace retry field client session 35244
batch batch level rollback error client pool role status 31035
client update report access request 23407
record audit client role error agent 84692
session agent audit socket patch thread query value buffer gauge level query 64754
request pool batch commit buffer value metric level pool batch batch debug 22989
token error gauge token server module trace trace index agent pool handler report user 83479
thread commit socket request timeout buffer update index handler query query patch level 7922
schema queue interval pool stream request socket socket 4945
pool port audit gauge access field interval session counter window retry user 77139
metric request status table value trace counter table 55685
field buffer socket queue value cache service error buffer warning stream patch 13437
query query batch user pool 85832
channel response trace metric schema error index client handler port status server session channel 50509
warning user config retry query value rollback patch 27790
cache cache role response port queue debug commit server 54824
retry timeout status host error audit request pool 16127
trace channel pool access warning counter rollback update gauge 79208
cache report trace handler pool pool debug 55550
audit status response gauge user 23407
batch level counter gauge 65981
index client index query module audit report host 33967
error buffer retry stream pool index socket config 57975
request cache token access record 38572
pool schema debug counter host trace error batch 28180
debug value rollback field thread token batch client client trace level session 17299
response trace module rollback report patch window batch buffer token level gauge patch trace 7532
session update window schema config retry trace cache pool pool debug warning update 66222
warning gauge level service server metric record channel commit level patch client session 68423
trace value audit field cache update handler 80928
access schema agent stream report index buffer channel socket schema 94879
retry field patch metric counter service report token response patch agent index timeout socket 25758
client warning interval stream cache queue handler patch warning retry 53892
window status debug interval server pool update response warning query module 92447
query server timeout rollback queue counter query report thread value debug index 41516
error module pool schema 46135
debug field status access 57066
debug handler retry window retry rollback handler response 17584
counter server response server field thread rollback queue buffer value server field retry request 37742
window stream window trace cache warning response query pool gauge role audit 15060
port request port socket patch rollback request index schema request patch value stream user 7626
audit interval buffer host access stream patch host role client port rollback status 16031
config field field handler config field schema request status retry counter response channel channel 94047
gauge error handler batch record role batch stream stream session thread status rollback client 25222
patch user 