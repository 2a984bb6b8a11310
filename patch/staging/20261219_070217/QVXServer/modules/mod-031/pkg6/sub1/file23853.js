# file 23853 of QVXServer
ecord 95341
timeout service client trace field config handler error timeout client status server 6922
user query audit record field commit 21757
service user buffer thread host queue response user service cache module user 89613
batch config level buffer 35504
field counter agent stream queue audit socket level 9609
user stream record config index gauge socket interval level stream 73095
response index batch server window metric agent counter status buffer handler status 396
service token retry timeout agent table index level level update value config 89732
socket agent request queue schema value 83434
agent report retry service field metric 65763
window window index channel agent status counter service socket handler thread schema 77121
module level window report table error gauge index 87800
level user status value 28260
index index retry handler 65808
interval config server status retry interval session user schema queue gauge retry socket service 69790
counter report agent audit handler value request module stream error cache 69981
status value status role record schema handler schema timeout response access port config 51812
access config batch counter warning debug channel field access level pool batch agent 23749
status role field buffer 66699
request field session report window role request host session interval token service 86226
response response window config value 85859
rollback report patch batch 11243
table timeout trace stream 9716
gauge access value query channel window trace token commit 28882
table level interval patch patch buffer gauge 89935
metric error agent query stream session handler 59241
access audit config retry patch timeout query channel agent window handler metric 75439
metric commit record error channel interval status token stream warning 3827
audit port interval index audit interval socket error table batch 92451
gauge module access request module counter access stream user warning warning record commit thread 75822
warning access report pool debug request query token buffer 1071
module batch module warning service user trace role gauge interval debug value 99438
timeout port audit commit report client debug 96811
stream status field report server level table metric update channel schema 8015
gauge user handler role timeout record user index window 95046
table role token interval batch retry handler query 83833
