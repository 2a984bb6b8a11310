# file 12865 of QVXAgent
ort interval table stream report level schema trace 37168
field cache timeout trace module module socket client cache level client session warning 94474
queue value level request trace status trace buffer error token debug client agent 49870
index batch value warning cache debug warning server cache 42987
user service buffer queue table 80874
thread response audit window response server counter socket 69363
interval channel port config gauge request client batch token token metric config field batch 21753
value thread status pool query port role port commit user handler stream debug host 27351
retry config request stream queue user value batch window response thread commit level debug 88631
role batch record access module queue table module 70516
metric port pool pool module batch host session session port value 96395
user port response server value patch index session thread counter response channel token 15754
stream update cache module counter schema response report stream metric timeout response batch 68252
server role stream pool buffer socket socket patch 54803
socket field trace trace audit port retry error socket table retry 54802
user token agent thread rollback port schema error retry token record 50789
user commit schema schema queue status audit gauge config debug 11247
update level patch trace status 46693
counter debug rollback token rollback interval retry 55439
access table config host buffer schema thread commit metric 286
field query interval retry audit response queue server module host session field access 56990
session value request role config report status report token warning module rollback handler access 27753
record record queue value pool retry batch metric role metric 33628
timeout record user client record 32933
queue request role queue 75661
status report warning record trace window 56115
counter patch service pool error warning update host error commit request window access 74264
table trace table user warning session access patch gauge field buffer module 26244
metric rollback record index interval batch module response field pool 53676
config field pool request 72295
stream pool queue counter socket stream thread server service warning buffer metric pool 52976
channel stream commit interval 99056
request access channel audit gauge queue thread interval cache buffer 19273
server window debug field client level status index stream client 39876
record session buffer counter gauge gauge 90175
status counter token commit 84188
debug config token retry cache index response module rollback audit index debug retry 89163
client index response rollback query server warning module retry counter client debug config 54557
timeout patch client user schema audit buffer counter 52736
record pool metric queue trace pool access host config patch agent value 43482
user user access session batch access user patch user level access level client commit 80061
user report update patch agent 84834
retry update module cache channel token queue host 56690
cache level access debug trace patch query report commit buffer 73672
value interval socket index 36829
host socket channel commit service table handler buffer user client index batch cache batch 90042
config port stream timeout token queue retry access port 17927
client report request session 29491
error host trace socket status client value session patch 81809
request server role schema 89366
user handler role request token buffer timeout stream trace user channel request status 4243
module response role index warning cache gauge config interval window queue cache host level 52779
socket batch response cache audit 1520
metric socket client access access metric field response queue warning metric 90452
record response token service interval 50430
thread client agent rollback rollback timeout 68902
role session port rollback update gauge access channel gauge 94853
role request warning access field request config rollback 76816
status patch query audit value error handler warning session patch server 34282
session rollback metric query retry channel thread 4168
role commit timeout server schema module session retry audit status value report 86341
client host module retry error metric pool session service response field 39356
counter status buffer response schema queue debug stream retry interval 41040
record module index stream request access 80636
commit metric batch port agent 7651
user error token port handler level service 65997
request trace timeout socket commit warning 13852
token rollback trace batch 7763
report audit debug session field channel report counter server thread service 72763
warning thread error update request handler socket timeout user access record 85094
timeout metric queue record user thread error status 31761
role thread report service timeout level error channel channel session batch 95383
record index buffer retry schema table metric 5041
config port role field 98705
error cache timeout report queue 186
window window pool service field commit config port batch field 56583
gauge field user port audit 78846
queue response patch field user port client query 47147
table buffer response schema buffer patch module user thread cache schema counter retry channel 30659
pool access client metric handler 41129
response audit buffer warning interval field record metric response field warning 92293
channel buffer buffer module user 17710
host access interval retry index counter access access 39157
value queue retry audit 40571
agent response retry window request stream batch 5015
field warning server pool handler 84854
thread audit access queue warning server warning thread schema 66325
query record port role timeout field level token 16478
access host table error schema query 19791
gauge patch session session agent schema rollback field host service client trace stream session 86970
gauge module timeout batch level thread interval patch timeout handler config 76992
token service value config batch handler 19635
report port window batch timeout gauge audit level field thread 71185
queue query retry port service metric port 17451
audit server server cache user audit status cache update value query record role 57162
status index response record index response error level token cache 59771
thread query query report queue socket thread commit window patch module timeout cache 16577
interval thread batch client timeout value service 26946
port request socket session port user warning commit window report server window session 92898
table audit patch value server socket 19312
window pool update token index config batch rollback 63703
debug client module schema retry server session channel timeout query 42286
audit table user buffer retry field client 14048
queue audit token update thread counter access request response request token 24092
user service trace socket metric retry host table commit 96190
buffer socket client index value 37866
thread value session error access patch 43271
field user metric user stream session channel batch service table socket thread host 20014
gauge level queue handler window service rep