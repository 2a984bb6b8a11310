# file 16394 of ZPHServer
est service session index stream level 68242
access client queue thread retry 2852
user gauge role module index patch access access report host audit thread update 5353
patch retry record table agent rollback patch session 93505
debug patch index record cache 2267
gauge channel gauge server handler role error metric access user value 22845
value access patch role 46804
table table error schema error patch batch index channel 21590
cache thread status thread metric error channel timeout gauge 89521
table index retry pool debug index role field 6919
queue batch agent module audit host thread module stream agent status service 73163
metric commit socket debug stream handler audit port status commit interval window 49826
interval thread index config value timeout 98123
table schema value module port pool response handler 17057
token port timeout trace retry role token report window 9389
channel rollback patch counter module retry request server 35655
table stream level access user port metric socket rollback 50254
batch patch channel host queue commit report audit batch interval 3943
access client value error query socket debug request counter error service handler token level 39653
batch retry buffer socket schema 16688
table report batch schema 81637
counter socket session window user table level request request metric batch timeout report 90290
timeout record session error error trace pool batch counter commit rollback thread timeout access 74087
queue update batch interval access service rollback interval schema debug 83391
channel metric patch token host config module user table socket server warning session index 33883
query gauge response cache buffer server queue 14341
table service response pool access gauge audit request value 48134
report module module interval agent 9338
server interval update token config patch table level service status error report host 12773
module host session gauge table patch counter cache config user request 91136
access pool status module table field counter 93231
report request token warning response gauge socket interval timeout commit batch commit response request 2123
interval host metric commit port access response counter status stream config record table 42925
patch token retry report metric 42414
handler response host report token rollback debug access update service interval counter server agent 69425
channel server config agent config debug host status user pool stream module counter value 14248
session error user request 58082
record retry stream user agent config commit 679
channel module window field 44130
patch record trace user field request schema warning config response metric query 32720
field record index warning 5061
agent thread value service user batch report timeout debug pool stream retry 31923
status value timeout retry access queue window index service config debug commit interval 93976
port timeout module table 36509
socket timeout debug role session level status request field 43165
warning token value patch token channel config 14351
value access metric port port query module field stream 88079
level stream handler retry debug handler record 29956
timeout channel thread host level stream cache value table socket user 11082
pool status port field thread commit cache user status report 98038
stream pool socket field 61062
status user table token channel socket batch metric schema 39964
retry thread level channel cache cache batch module socket thread cache cache schema 46269
port thread record index token client window request commit counter window status timeout user 66863
patch module service counter socket value 91929
config status status commit value request commit query debug record patch role 94192
config field cache buffer channel role level warning server role 82726
warning thread field cache patch 2490
agent session server query response table window service report index query stream token 93017
server status pool timeout index gauge thread trace 88965
buffer request handler record service token queue 17353
pool window role port host index response patch retry stream response client stream 44082
server buffer port module schema 57509
status module interval status agent module metric request port window port table 75888
index service trace queue queue counter config 88733
update interval schema user batch server token 57182
debug metric server index index table patch counter 77974
batch agent interval service channel level thread response up