# file 6157 of QVXAgent
retry interval session user schema queue gauge retry socket service 69790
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
channel update metric response channel cache socket 97312
pool interval client report queue batch cache token agent response 7889
host rollback counter host commit handler interval index port level interval timeout client update 84633
status response response service counter index timeout batch schema agent stream interval warning patch 73576
field user client gauge window client access update server port user debug 92005
queue timeout commit handler index 87241
pool commit value client host service handler server 81859
session query error pool timeout patch metric 50750
query service status role record window patch queue user 94706
config counter channel handler 95383
host buffer status agent window