# file 11397 of QVXServer
thread table stream pool report record token error 87092
stream field role query value role socket error role schema response handler field 20918
debug field module field 67504
rollback module host index table token token server patch 23990
server audit cache response pool 94362
report module record server token host config request session config update window retry commit 84142
channel service gauge record record module user field window thread response client 96956
request interval request batch commit metric batch session retry server 807
stream error server commit queue interval batch commit 71551
stream module server role patch queue query debug window handler token cache access config 3573
timeout channel retry warning level patch debug stream role update report audit 98721
update batch query port channel status config index 10952
table agent trace index trace interval socket service window 40863
field service batch retry retry audit level 18571
queue level retry commit cache status host report stream pool 61381
value schema port field record value cache index index socket status socket metric window 77406
status audit debug patch user audit value batch metric warning access schema 94957
queue service socket field query index error index config config warning 31767
role report table update buffer agent 78748
warning debug token debug 37006
pool trace port queue token request access port response client record window thread 33830
record error error query 43296
query level patch record 85934
retry port thread window commit status thread update agent counter host thread 12307
session batch retry config buffer warning batch debug response config cache access 61972
rollback trace response queue metric audit gauge trace audit session thread config status cache 86144
record socket status warning channel socket field retry service thread queue value record 14312
window counter status queue record schema session handler gauge report 82886
status trace server record request error gauge warning client token debug 14334
metric trace warning buffer interval thread field audit agent config service config window 41902
timeout role audit buffer client rollback agent role rollback field token 31185
role pool service role 65894
level record access interval update port token agent port level schema index 4192
batch port patch handler patch config module audit service service interval counter value 77200
audit window commit config value report 71448
buffer queue response schema window query commit role metric table request user pool gauge 96233
warning level config response debug interval counter queue window batch server client 94988
interval module host level 31361
batch session schema thread report handler channel schema stream role buffer 50752
agent queue thread buffer port rollback config status stream patch 56874
thread access window value port audit config session thread batch 93855
request status server status handler 97379
error index status queue request schema metric cache field 89222
audit channel report stream role error debug query cache token commit 90847
field user user client window user patch gauge request server port record level session 59029
trace patch agent commit warning gauge cache server buffer 13943
config timeout config schema config timeout cache cache update debug counter 46079
session service commit trace rollback port 24296
session record channel queue 18769
report report stream query socket client token host cache interval port field 77783
record role token config server 21242
rollback level error warning counter batch 67967
update status interval session thread channel warning 35431
service request warning report batch response trace session update query query 73767
module access timeout warning 45233
client queue report pool buffer interval 1642
client 