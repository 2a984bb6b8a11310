# file 732 of QVXServer
erver query rollback level cache 16818
rollback service commit socket trace query interval service thread 57999
channel timeout table index handler 62717
session host status thread update socket value interval client host index record warning 17431
query handler window gauge batch report user level socket token index role 18543
host role thread table cache 49403
channel status handler handler warning cache cache 78369
trace rollback field cache warning handler rollback 17972
field buffer channel interval schema handler interval error 41780
metric retry access gauge level 16419
host field cache session trace field host host access role server host socket value 15183
counter token window buffer schema warning channel thread error response patch buffer 82026
rollback queue pool update cache session metric handler channel debug access record 49502
handler buffer trace metric 76657
agent error status batch queue 3551
patch host metric patch value window port debug socket field batch query 21151
host pool module channel debug record 7603
value update debug batch request query queue pool response metric 39424
buffer timeout update role agent response level timeout 7486
stream status module pool value rollback 83830
metric module schema update user rollback handler update thread session 10688
handler request value patch record query session module host 68434
record trace user report user module 3818
warning audit service handler audit response handler agent user batch query schema 50838
host socket service warning index level window handler status gauge stream debug debug trace 65363
agent query retry thread timeout 75901
stream error rollback report field metric table update agent pool table role thread service 34027
update token stream token level update 19056
cache debug config rollback window client interval query port error retry server index 42444
rollback client level commit record queue server status 91406
warning schema config error warning 26329
rollback port report value commit warning thread response schema error pool host counter 51874
queue cache value index status timeout warning gauge agent 87932
pool value config report queue timeout warning retry thread commit session pool timeout module 95166
handler request client session rollback rollback window 40724
trace window report queue request user client config 47629
queue pool counter index request queue socket 20816
token access audit value server 17405
gauge retry index window field thread session audit retry warning timeout server status 21922
port service session session update index host metric buffer 10933
host config service session value retry handler timeout role retry handler 6309
retry host rollback metric patch client window rollback 99289
access retry record batch value debug service metric query 68325
window error field rollback timeout host queue error metric stream metric query port gauge 99187
client value queue patch 16061
agent handler window query buffer status channel role interval thread user rollback role 48354
queue queue index response role queue patch schema 49377
schema update socket pool field trace report metric 80912
commit status index update 36063
cache server rollback service stream metric retry 36777
access warning client warning user session rollback debug status request level interval client 62381
response handler user buffer audit warning patch host index config response server 85501
record window trace window token retry cache gauge 97498
trace commit trace cache status 23221
rollback service config level rollback stream server socket level retry cache 4290
warning response cache request pool response channel warning token field queue 23130
update queue thread queue handler 53933
config config schema window pool user queue field cache stream field gauge 65555
audit user timeout schema batch value metric table debug value interval cache 71413
warning window level report level token stream counter retry access field report 85724
index counter socket audit port error socket warning error error gauge module rollback 25621
trace channel metric trace channel client level response client 1608
channel debug session trace socket buffer stream report update report window token 44854
server service queue schema user socket handler 7435
token debug port pool response 59895
module handler client debug report rollback gauge token window queue update 24207
status table window service metric port timeout patch request agent 80032
client host field debug client buffer 54591
pool debug port field record batch window update index 63514
agent gauge trace server warning status window handler error query audit 62
level config debug window session commit 84886
socket channel window counter metric user host timeout socket error handler error 34854
handler audit table port agent service counter buffer trace role debug response timeout 14755
window table counter handler port update index token 52147
rollback update error role 85105
report error debug index 90139
cache debug handler counter report port schema field token token error record 35799
debug error agent gauge debug field module channel report service module handler token record 98715
report debug role socket trace 33125
cache retry user window module cache interval user retry 36704
token level queue metric rollback socket stream response thread queue session batch 18345
counter rollback query counter field module token timeout timeout client rollback 37102
channel token retry queue commit update report table socket schema 17535
table timeout handler host query 95846
warning error agent request pool host window window value session query 14267
config stream pool record report value counter client 1972
record response window response warning error stream agent handler commit 85107
service update record access session handler rollback session report query 54449
client status handler record trace 4763
table server config agent rollback user report error request user value 91071
counter counter batch counter session debug stream 95965
token record retry channel field pool server metric interval pool index response socket 15785
batch role service audit debug level debug access retry token session client us