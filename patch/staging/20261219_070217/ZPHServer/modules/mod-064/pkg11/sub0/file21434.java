# file 21434 of ZPHServer
 session field table batch patch cache audit report response report 8865
warning table config retry thread module user buffer rollback update agent query cache 4612
access table gauge gauge handler warning field index server error cache 36878
cache channel record counter stream channel value service pool port handler interval warning 40828
response index query field metric gauge 68774
handler error level session error audit thread module retry window pool table 12759
counter rollback status service retry host index 33412
warning field query field warning field queue 48417
value client error field gauge channel counter cache level update counter 12999
error request config server debug channel schema module value field debug queue 94223
patch service interval update value 5112
table counter field handler patch thread 92598
patch interval handler token stream counter table error query query session client rollback port 74943
audit gauge cache server 74854
retry module window port debug metric record index schema buffer timeout 87706
queue status handler role buffer error record record table 74746
user warning host client debug report 31978
config port rollback value queue cache interval status report field level buffer value gauge 61661
user window stream index error client 35906
field field port counter channel status update interval rollback service field queue 74867
status trace trace pool field trace timeout batch buffer 73996
record table status metric error stream rollback 84301
stream token module error retry retry error thread socket channel socket counter 68950
debug thread error query cache host token agent buffer response field client interval 78582
audit server interval cache trace query 51824
client channel status token port trace thread server module response debug index 67097
window warning port token query warning warning error client query thread response client 40303
handler user pool handler debug host 63416
role retry port token 7060
request socket patch port table batch client warning interval timeout status 60411
token rollback query level warning 80309
commit role server table commit metric error timeout field level request update 91118
audit service port channel cache rollback role service query stream value audit 80893
table value module token 5258
status counter window access timeout rollback interval window agent agent schema 85006
commit timeout pool queue module 20722
audit audit table rollback user user request interval 31287
queue access warning agent debug 24357
debug port window value commit schema host record counter service interval rollback channel 11120
level server user config config record stream warning status host commit 45591
report token session value gauge queue buffer value 70557
cache server service debug rollback level channel update user client retry table handler update 90887
query field pool access error pool query session debug buffer patch status 38527
thread metric trace channel metric rollback metric error field cache field interval request stream 41868
config level report error audit 21342
schema user port level patch client handler role retry index config request 46172
field retry metric counter role query update gauge stream 39080
metric host status timeout debug query 44574
record cache status agent rollback 74587
timeout service user audit client service warning 63065
request access host session trace module cache batch value batch index module 73116
socket thread channel channel server 34226
patch pool audit client schema 97372
patch request level socket schema host token access error schema server client update 22556
index server stream report access interval batch pool schema error patch level counter counter 81859
access config host metric pool window update 97680
host request thread timeout record 89631
client batch index update stream client thread 68358
client channel request cache access table access report host report thread stream 8702
field buffer update config response report retry debug host status port session 67427
audit request pool schema update request stream batch 99619
client config service socket index update retry channel response handler 23748
handler module cache retry trace session stream channel handler 21952
rollback request channel module commit window table service user update user client 44236
user token table module error field port thread 14844
client agent value queue trace session service 98728
socket token batch audit host gauge value queue 34693
commit response timeout module token queue rollback counter 19911
server query rollback role 30826
stream debug session level value update 88159
audit rollback record trace status query 14286
batch module request server commit thread field session response status 38381
request debug user module request commit buffer 10015
cache socket gauge schema field metric 66531
request port audit update audit timeout token interval 28250
field commit host report module server access commit port session socket 67093
value audit queue server socket user metric token cache session 86728
trace handler debug channel agent 86149
error config level gauge window value debug socket timeout pool handler field 87690
request record audit update table 45038
agent session gauge metric retry 4865
batch report table query debug record response response 38789
request timeout gauge record 91251
counter query retry interval 68509
port config timeout level 15559
trace service request session session rollback timeout cache gauge 20798
retry client session user batch rollback access service gauge trace batch 96205
trace report retry commit buffer gauge user server counter schema handler 85730
port patch error audit host gauge buffer retry handler debug audit queue commit 77308
pool record error client table audit interval port port 9824
service pool field update field config timeout session field host gauge service 19247
rollback stream timeout counter timeout queue client host query session response request pool update 57482
server metric update config patch stream thread access update 86837
request server status host warning counter interval table host channel level timeout 81270
server host service index audit 89087
response patch error server level update index 58902
gauge value session socket access stream socket counter 3079
role session stream value debug pool pool warning cache cache 77672
error update rollback client handler update record buffer role query status role 41901
agent queue socket request pool host 43648
counter retry user index batch query audit module channel thread interval stream schema status 64940
cache timeout audit response config agent window metric buffer index 69648
response role index status 19548
debug table batch debug interval level host level thread access debug error 57797
warning buffer host query handler handler counter report warning agent report audit 67128
gauge commit schema user report role timeout 21350
stream metric cache warning session 52374
retry commit agent window service queue buffer rollback metric debug config session debug 10573
debug patch port batch window interval value channel stream debug client 82676
access error patch server request patch gauge error commit 90224
interval stream metric update thread schema role 75693
socket handler index cache value warning 88983
level index report commit 