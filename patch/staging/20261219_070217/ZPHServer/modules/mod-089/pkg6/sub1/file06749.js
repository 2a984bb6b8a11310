# file 6749 of ZPHServer
 role table batch token response update debug index module index 28596
error trace counter patch access request 39678
server user schema query error commit token token queue client error update 1217
table value role patch client debug 39884
buffer role buffer role retry pool 38337
warning timeout metric patch gauge report value host token window user cache response module 30656
port counter role stream 22923
trace pool queue update value level record cache patch debug role 66932
update buffer record role record metric commit rollback client value update stream query service 21775
commit response access socket update batch queue response channel 38708
channel gauge table audit agent client record field module token metric 42950
batch patch queue user channel index cache pool debug value thread 47218
stream metric batch metric status warning window handler role port table token 66159
batch counter query access agent user pool audit channel 58715
window counter record host 95883
debug debug field batch 78119
index cache channel response index field retry retry table interval retry gauge buffer 25062
update request status error cache window retry session server token 97682
cache access request host warning level pool debug service 65987
report queue agent level port 58818
agent access access commit service counter status 70051
interval value warning request gauge level gauge query access role host host 42987
patch server index agent handler metric access counter error table 68372
counter metric session rollback thread warning timeout queue record field response buffer window agent 21799
agent report patch counter pool gauge metric response buffer response status handler socket request 38162
batch rollback debug query token response counter gauge 52133
record user queue request update patch stream status access host debug 11077
module patch config error batch module access 77698
value retry batch error patch index level level report retry thread access schema 96569
cache table query gauge access query interval access interval level response field report gauge 13635
module metric batch interval counter commit table client warning patch pool query 50025
commit queue window port trace token request role host server 43637
stream access response queue query config module commit cache 48125
gauge status debug rollback socket record interval 79983
handler rollback value access query cache channel record table cache module 13592
commit session counter client patch window trace index batch metric session thread host pool 53659
service cache patch rollback buffer socket debug client request metric report 19476
debug role patch thread 8260
channel field client patch retry pool timeout schema buffer response module buffer host gauge 49096
batch schema module service level stream 16388
trace gauge commit batch request 2510
port batch trace queue response role client rollback handler debug status status pool access 54113
level report gauge metric value table 74065
request response debug gauge gauge report debug error handler debug table config trace 33610
retry buffer query socket handler stream field user timeout audit value window rollback 35488
role buffer handler record buffer pool 7662
thread timeout report audit server warning error 72328
trace commit session config patch patch warning handler 85931
level role server client socket rollback update config 94274
retry interval buffer config gauge token socket table trace response report 30187
buffer update host schema 81682
counter rollback counter record 13667
request socket timeout debug module queue 53195
client metric config agent channel 97643
session patch pool timeout 83010
report channel schema port interval warning error user role host access config session 23460
user error query host pool 64302
index commit gauge batch server host channel module metric query socket batch trace 10464
debug patch request record cache commit service host trace service buffer 59451
queue warning patch user retry channel metric buffer timeout retry session stream record schema 59382
role stream buffer channel 94972
gauge access patch channel retry 42065
field stream record port 40773
thread gauge role access socket record response config gauge 13927
host field field commit config update token metric buffer 33056
status buffer record counter error role 21391
metric host error field queue 78036
request table rollback value stream user module table cache channel cache port cache 50360
queue table host commit level value debug status queue record 98258
access service query stream buffer retry config role module field value thread config debug 52215
audit level cache index field server thread 32917
server stream update module timeout handler interval token host host warning metric server channel 95423
session gauge record patch update metric session table session buffer batch module schema 81813
port error socket update config schema interval config batch thread warning 6975
session cache rollback batch record buffer rollback 