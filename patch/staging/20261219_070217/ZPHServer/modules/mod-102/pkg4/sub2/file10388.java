# file 10388 of ZPHServer
etry thread timeout 75901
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
queue queue index response 