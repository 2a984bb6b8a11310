# file 12548 of ZPHServer
 metric metric access channel status status trace session 40614
batch retry host value handler host window 96789
service schema buffer audit patch rollback 61996
window server response handler session retry service query timeout report client host config 26087
retry status value queue 61232
token channel buffer channel counter thread rollback window channel gauge level patch client timeout 95616
debug patch gauge token handler audit role 14137
report window patch window update field 14681
metric counter report request error role report client report window table 9903
server status metric debug cache request thread 79142
table server server request level rollback pool field 61618
debug metric retry buffer debug 70319
request value status field access retry stream window cache window client 4665
status server retry update config request value schema index 48645
role metric commit service session 94895
config commit trace queue 98725
batch gauge pool agent warning counter patch status metric 30368
debug timeout gauge channel trace handler audit 89600
metric field status field 72959
error queue retry window session value timeout session audit gauge stream session patch 79794
index index socket status table level timeout status warning schema response 31253
gauge buffer role index commit schema debug window level server queue agent schema 32546
gauge value token trace level retry role debug commit metric query warning rollback access 59936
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
pool module request client cache retry user client stream field role channel 12761
queue batch error audit 97613
retry agent handler query token socket rollback config thread host stream record host 47061
channel commit audit socket channel queue queue agent timeout module handler thread interval session 97449
request patch report metric error 63285
gauge config port level rollback metric 29126
debug timeout cache buffer role access 94519
debug thread status warning error retry cache user field value role value metric 67543
audit buffer value commit queue token field table interval level client audit service 37293
server index value commit service commit index debug warning 83122
host update channel window table pool 29393
field request request commit port module server trace level retry thread 89676
schema table module user response socket report 25052
retry gauge schema buffer metric gauge request interval module warning cache level handler 88019
pool socket status interval counter thread query 88702
metric cache timeout status server debug 96035
handler table host value request cache cache socket rollback 4852
value client audit table socket buffer debug service window session handler index 95075
table port index handler warning interval config 67887
patch counter retry query schema table schema table 75979
service counter client agent port agent error table error service host error rollback 15717
agent access retry value user trace error level window batch host port retry module 23556
warning warning server port pool module token agent 24050
queue module schema role query 92750
token port buffer channel warning host thread 97009
queue request thread interval commit update rollback table 4069
field trace field service window 98804
stream index client host client session audit config user schema commit query 77