# file 8153 of ZPHServer
ch access thread server service user schema response audit user query 96173
service agent error interval socket report field channel agent 87995
agent error audit warning audit pool schema patch client 85758
rollback role trace config 47506
channel queue batch request 68703
pool schema retry trace agent client warning request audit access user audit 18853
host role response interval gauge pool request status window buffer host 80865
level socket query stream status query 28719
user socket report request report gauge counter user response channel gauge port service 99723
server table report field access warning 53033
client request query module report buffer status stream socket request 12664
report timeout host rollback port 84366
handler config value host trace token buffer 9150
report config request buffer interval 97614
socket level field update query request batch channel channel role host queue access module 10739
debug update server role patch handler 53966
role channel query host 27486
record field audit rollback schema 71428
user socket socket retry stream table server index module 40005
cache user report token counter buffer audit 30409
token record agent window interval access user module session debug schema user 66278
response audit queue role value window config audit agent metric table 76020
patch gauge gauge value 86730
patch token thread request server port thread 37255
pool metric level session user gauge cache field audit retry metric metric 51948
socket module cache window 99413
role interval channel value metric response stream 78755
timeout audit record audit metric counter schema field role error timeout 61573
record cache query pool update host cache gauge config record schema rollback record 83064
trace response status patch access level level role client 363
retry schema schema gauge 50912
record report error response warning handler 74530
client module stream update cache server session query retry access channel service pool 32422
interval host stream buffer counter interval response handler pool query 8544
cache warning table schema status timeout rollback service cache window cache window 93343
record metric report response metric batch update commit gauge query cache 29785
client config status trace stream config counter port error 17762
update response request field schema buffer window interval agent field batch 72092
retry status status thread 78495
patch client query index table thread audit 92951
client buffer socket service pool thread socket token 4585
buffer record trace value trace queue 93154
value token error channel queue response field debug counter value counter session counter 85196
channel status report debug commit socket update interval audit server 83371
patch response level config retry schema 59559
config module query role host record pool table index retry status module status 15856
value cache buffer thread table stream pool report record token error 87092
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
buffer queue response schema window query commit role metric table r