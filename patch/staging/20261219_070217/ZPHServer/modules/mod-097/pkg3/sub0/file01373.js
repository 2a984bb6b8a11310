# file 1373 of ZPHServer
eue agent report session module 88452
config module status server token service 70998
table session config stream user user schema 2796
queue queue role window thread metric access index server stream access 35081
socket rollback table buffer rollback service agent field socket schema schema value 23677
audit record role level status trace access queue patch 52242
commit rollback service socket batch retry 30475
server field audit value warning update request client 43366
queue field field thread service response timeout buffer rollback 4108
session level metric update report warning server request client server buffer 67596
report token port module pool retry counter host value interval query response status 72069
warning debug level thread 32587
queue agent debug request agent debug role pool 6743
status value index response field token table index pool status timeout session 33754
query agent schema session module server port trace service 77340
config debug host handler access socket socket debug 34064
level rollback channel schema client 10045
status socket socket session module 14411
metric window buffer table request config channel index port trace buffer service patch 22167
cache status queue gauge interval error warning table status record report rollback handler 89495
metric thread interval commit warning cache rollback socket warning warning batch buffer 64661
report pool debug user table rollback client config pool 78650
metric table port handler user retry config update audit index retry gauge 10259
thread field value request service host interval level 88528
index warning index trace cache module response role host request timeout status 69476
interval user buffer stream 95728
update host socket config user warning server rollback window 15807
port socket thread access pool pool module buffer buffer role 34244
error response server buffer query query error client request level update socket 37557
query update timeout level record user trace 70957
schema module field commit session field user port schema access level 76612
token interval update interval service trace port warning module role interval 73534
field interval pool batch debug 42006
retry rollback service client thread 94579
value metric role channel window service query 32526
queue status status batch rollback schema stream warning handler debug report 10516
window error query response handler token trace 86232
socket query rollback pool 66572
session report socket error window request trace retry handler schema config warning 12589
service update value retry batch service update window trace query socket token 86632
batch user record queue report module 53532
thread access user request 43302
debug record warning audit pool value 25738
record session channel host cache audit error request user query debug 41608
trace value warning field handler metric port level channel role interval interval user value 9158
queue cache port window response queue status batch port 63265
role window metric report metric service server batch queue record metric 49607
config rollback queue access schema trace host audit queue value thread port access 9616
socket handler record host audit port trace role value 16436
trace status channel metric buffer cache counter 79707
batch metric warning server pool request query token cache status module 37901
role gauge stream retry gauge request timeout role patch queue status cache patch 5231
queue report pool trace 2016
warning error patch patch trace socket 19330
rollback port role agent access interval 17353
agent status port batch schema retry socket stream value stream value client 99569
buffer level pool field server response 67346
pool host request update report schema cache 54913
buffer update report index audit value request error schema 14046
counter server cache queue server cache gauge server client stream index queue batch buffer 12400
config status index stream 85332
client warning metric commit response 83397
patch handler server pool status client status value table table token 29470
request agent role cache server level 88264
timeout patch session channel service cache patch value interval session update channel stream handler 25550
audit session interval schema field host role host 35896
service report interval session report role interval response server thread host 74928
access report service metric trace batch counter audit agent error interval channel trace window 65379
update table field user report buffer rollback commit client channel schema update commit 97714
cache query server batch stream response report field record module 70039
schema access field report queue channel query field role cache counter access 51009
service counter client update index 84191
agent interval field gauge handler service host patch debug 231
service patch request user interval 14088
window pool warning pool interval warning request trace stream service field host trace 84686
client metric error schema metric module queue port field 20141
query interval report timeout access pool channel trace commit timeout socket 74406
table interval config stream handler 43173
queue port channel trace 92047
port server record counter pool commit rollback 99519
metric service service rollback service port socket gauge retry socket role request 64842
field warning patch rollback thread request report value 5179
update socket audit socket user role 43567
cache interval cache port counter batch port 59422
batch access value client field timeout commit status request update warning field request debug 56626
commit agent config access 7353