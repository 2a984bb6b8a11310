# file 23660 of ZPHServer
tric warning request audit cache gauge report 17307
update response table table status record rollback batch role schema 43109
table stream audit cache commit session response user 32062
user config value config user 70966
value window channel thread table interval level error host module report buffer patch 42282
socket query socket token gauge commit batch 24481
update cache table patch schema response role config 74519
server level schema debug schema query module gauge counter module cache host 45936
gauge thread report error commit host schema 73512
patch index commit patch user report 34690
level commit counter channel response socket stream 88236
thread module index debug level queue host cache interval channel warning pool status error 568
role index level patch config update table trace retry host token config 10218
token update handler buffer rollback timeout 1646
gauge agent stream user session retry token record thread window handler gauge user 59228
query debug counter socket socket buffer counter 78356
role module error handler timeout handler stream server session 82591
stream handler config batch cache channel window stream 24816
access gauge record pool buffer channel config status server status table client batch 18535
counter thread role queue schema socket debug update cache patch commit handler socket service 51364
timeout table status timeout gauge server buffer access report audit report 84402
value window field handler gauge 22918
interval query server counter response field 35871
debug stream gauge schema level gauge token token token 43164
request request stream port patch 91692
update error window channel field window module level counter counter query 33471
response stream audit request 65154
index response user report metric debug service patch pool 94559
level handler trace pool 59643
role window service thread table cache counter batch host socket host gauge 65879
host patch stream batch port service stream 5521
thread error retry query field debug batch record report session module session 94805
role module metric gauge field patch debug token service 42432
host host host commit server 27228
thread status counter pool field table module patch server 92685
trace value stream timeout table handler value queue 86611
request metric report query socket service stream socket thread queue client 77958
thread agent handler counter retry 15796
metric thread error channel token 9521
handler counter field channel thread 27841
socket commit commit commit access window role trace server retry socket 65008
report interval config batch handler audit token index interval channel server retry 2055
level patch stream rollback socket status record session 56465
field commit 