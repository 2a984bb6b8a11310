# file 592 of QVXAgent
er thread window module schema handler debug warning client config client 17535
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
batch value field server report update request patch 13527
server value port token client channel request warning response window request 24277
error token record query status server queue session stream 82997
status host audit rollback audit counter role batch token batch window 97405
counter trace timeout cache config patch session retry port host 37573
socket config window schema 7184
debug response module retry warning table service module module update handler 91281
level error metric status cache debug index batch debug 90316
thread port retry rollback service 3593
stream role update request debug agent port report client index access module stream 22687
patch stream response agent record pool level gauge interval schema 34838
audit batch socket window server module trace query timeout 17822
update trace role report index schema role agent interval role 87400
role stream warning error field 23950
report field patch module metric cache user 31734
field query cache timeout query status audit buffer pool timeout interval client 39910
agent config response queue batch 94602
handler field debug record window agent thread module port commit window interval query audit 95807
schema user session gauge 51103
schema patch interval pool error value queue agent cache 45246
counter level channel batch value gauge cache index update gauge host config role 56712
session query patch report server report 7961
retry handler host commit 43724
table buffer access interval role port cache warning value interval level 30318
schema role session patch buffer retry timeout access upd