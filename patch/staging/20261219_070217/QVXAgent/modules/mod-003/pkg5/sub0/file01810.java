# file 1810 of QVXAgent
ess interval role socket timeout token service 56559
agent port window trace buffer level update interval audit retry 3448
field host index handler 36121
trace metric response config 18106
buffer client audit update queue role thread debug 13067
retry trace module buffer config config gauge config update buffer config record queue report 80362
trace debug audit window port module warning 16757
trace channel update role index status status counter 8058
record query audit cache 39676
stream gauge handler trace 5383
value response interval token schema status field gauge window retry user 78087
level window role update thread timeout agent record status stream user window service 94468
handler retry error socket window 86190
index value module handler stream module query stream schema channel server handler 8803
rollback rollback error response update retry server value session user schema service 39818
channel module buffer service metric counter module buffer request 39117
batch index debug rollback metric host level record queue 22549
error response index module access socket user patch 82985
report port cache handler response handler metric metric status debug stream 76677
field stream agent agent request batch rollback table channel 33558
audit update schema role timeout error table interval error table interval rollback 20492
update value timeout config session 83509
warning response host queue rollback interval report module level channel level 5673
socket rollback channel client gauge audit queue channel batch session user 62850
rollback interval role thread queue client 23495
request port window debug 96534
record queue batch trace commit window metric report rollback window 27086
port port audit token batch channel debug server 40443
rollback commit module counter patch timeout value role patch handler port service stream batch 3020
queue retry server schema batch access interval cache module commit 9597
user rollback retry client server server rollback 64055
token schema socket gauge index stream buffer rollback metric timeout access 82291
config commit module session counter server user handler batch record update role audit index 62448
socket table gauge table index stream batch retry channel batch service 56764
level server host server thread record retry status token agent service metric 15911
role session rollback query request handler commit audit debug channel batch 54322
pool value batch retry interval warning module batch commit stream response pool report 14560
session buffer metric counter update interval warning update pool gauge 95934
trace counter query field config table request client index record retry index interval queue 51857
query batch metric query 49890
host service gauge host module value counter client module 94
module warning client thread host role query 77260
query socket batch audit buffer index cache queue stream 59220
queue report request service user user server server 38283
counter server trace audit agent patch commit socket socket port config 35314
cache stream server session access trace response stream status socket host batch table 60714
metric update agent access module user host commit table client cache 83975
report metric interval status service server 65205
schema field cache warning queue request metric handler index channel 58138
batch agent stream trace token counter stream thread channel record request buffer 25866
cache session report batch 97264
session buffer stream channel record 94080
server rollback retry query host audit channel response timeout channel debug 33307
host client table record rollback report config service window role 71493
config metric pool metric window agent metric field field interval update stream service 55735
index stream schema debug update role schema interval socket request gauge 57148
stream host field status config status channel 76427
stream record schema handler commit status pool interval 72450
timeout buffer port session 67741
status host gauge schema warning trace batch 45297
server value server port schema server token audit retry timeout trace 23353
query session handler config rollback metric 49656
status config error debug stream queue buffer 84498
host client user thread value window table channel index socket pool 18154
user status access warning index window query 52425
field agent cache host host module buffer request schema session value user warning 43155
socket report record token agent record error 34576
cache role retry window 91065
service audit status agent 41629
pool thread report cache 86174
user buffer level token record field client client field interval port 25794
index debug cache commit query timeout channel record service pool client 65653
service client cache patch query report 44310
token session audit timeout role audit commit interval stream window schema channel 68868
response level audit trace server agent metric 20032
request timeout retry agent thread session rollback status rollback report channel response metric audit 13334
record debug debug window cache pool timeout 5318
response token request commit 10736
value debug handler level trace field request interval socket level schema config report trace 92227
stream user patch record counter debug report table role server status stream record counter 13742
server token metric trace 9244
value commit port record agent table port socket token 7197
field client record host counter record gauge commit commit trace port agent trace 25500
debug agent stream server level counter role gauge agent 22037
gauge access agent warning counter service user pool update server port host field 42213
session batch gauge service buffer 61976
record debug value cache cache socket patch session value queue value user 89563
field patch role report timeout gauge window counter stream retry 47280
batch audit retry schema request commit access thread 78960
patch rollback role value access host report query 2400
warning host request audit channel counter handler audit pool trace commit 80130
token rollback thread token rollback host queue 10302
error rollback queue error interval commit update status record gauge retry socket interval trace 98260
request trace audit port level role warning request batch 38178
access agent retry field record debug error trace gauge channel server 26531
cache trace query gauge update stream value 9276
report table agent user role index batch 19852
user token interval service window queue audit metric response host report 73643
rollback counter socket value patch request record pool gauge report metric counter response 88084
record level request trace level access 85144
queue report level pool counter batch query queue cache role 46574
counter pool value error commit metric rollback update warning service service server 85953
stream status host response counter gauge cache report audit counter stream handler level debug 29985
response token request session schema token 80460
config counter batch server window module debug host warning error timeout client 85597
stream session interval role client response index 9931
warning counter table patch server debug value status batch report 25576
level request report thread interval audit warning update field value channel debug config metric 15818
module report service counter channel channel handler 79861
debug pool service patch level session user interval stream index 90444
query interval query response service interval rollback audit handler server access queue 94623
config batch record warning stream role interval rollback config update channel response user 24659
error agent handler report gauge commit index field request 48278
module user rollback access thread error service 89821
access status role audit metric 5567
stream service buffer role level index socket query 65657
error field session retry buffer debug schema access timeout session 73812
report buffer error request retry socket host port thread retry query 57703
server thread error role token handler audit host response audit module retry token counter 50334
role port request response service buffer warning field session socket 36513
audit trace thread channel value buffer error session 33067
window error commit user agent handler role window 68716
window warning trace port request 96793
pool socket field schema retry value debug queue patch request level error 47246
port queue rollback value 1894
rollback query module retry 88281
status audit record response retry queue access module debug update client handler channel channel 75676
interval window patch commit schema record timeout patch table warning update handler buffer 15015
role interval interval service record timeout config host user window trace value timeout socket 41993
gauge client retry value 61499
debug port server module service 69667
queue buffer debug window field client query window debug 7207
thread counter config user batch server pool cache gauge 6600
response trace pool timeout index query 64604
port query warning cache module queue queue user level port 68131
service host value retry batch window index cache thread role port config 27306
user patch gauge module interval schema queue buffer queue table session config request 59353
client buffer queue request 82807
thread config field port port index queue port token access thread rollback 53405
status config role debug stream window socket port module token port query channel buffer 26349
queue value status buffer service error 41430
query pool session session response 3618
schema user module schema rollback user trace pool 43760
commit report window interval thread warning index gauge trace buffer stream 87719
counter request client channel socket debug cache 9729
buffer pool table agent gauge commit debug token agent window index handler session retry 5911
batch port metric stream interval config trace 31623
request debug table queue module thread timeout handler metric 76305
update metric rollback status host access 52565
metric trace session retry token thread 60016
stream response session update record request thread queue rollback stream config metric port cache 91091
access response query trace record service request token 31143
handler gauge agent session server stream audit trace stream channel buffer 28099
retry config role metric pool socket query counter field 89073
queue role queue user server window debug metric batch handler queue retry