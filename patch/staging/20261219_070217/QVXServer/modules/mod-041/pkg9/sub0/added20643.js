# file 20643 of QVXServer
etric query warning rollback access 59936
response index cache pool trace 73320
status response thread table handler 98841
window update thread patch counter port 42127
queue counter module thread query metric counter schema counter host warning 20023
interval record server session interval request port stream patch status gauge counter batch 57115
trace user response client handler window rollback module stream report pool 47253
record host counter audit level socket cache table stream value 46623
trace level value module stream value server 75379
handler service socket audit channel server handler interval index trace 28440
warning report field agent request level value token agent 65608
thread record rollback handler config counter 47261
buffer query channel table service debug response commit handler audit table query 238
queue user audit response error 18602
server batch status request batch response token agent thread queue 32673
warning buffer stream field pool 43247
role value update service retry level channel handler channel 26940
rollback config table session module interval value batch module retry 85403
stream warning audit response pool window rollback batch 38574
interval schema query counter error gauge server audit buffer 44534
config access timeout cache 90550
window pool record batch audit query service cache 54672
pool patch socket response queue interval 80280
host query commit query commit 50816
request query server record token client client service index patch user config queue 97212
queue debug agent metric request host socket 98867
host rollback interval patch socket 60774
window gauge metric counter role window counter record schema status 5538
thread handler response debug queue index debug metric schema window 11366
user server request record value 67127
session level level session pool service counter channel debug schema trace token response 61814
update server table config record batch user token 77912
buffer token audit query access 69596
client query report query response 36521
stream audit timeout role host client port retry warning server patch config retry 43492
update response trace level report channel session window channel channel 63588
counter metric report commit session port counter index access role host retry rollback 86223
timeout error patch metric commit update record timeout module role request 12778
thread rollback agent queue metric host status status retry 9853
channel batch cache thread host status window index status error pool request 10315
pool module request client cache ret