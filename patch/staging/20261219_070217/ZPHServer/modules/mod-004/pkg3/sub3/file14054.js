# file 14054 of ZPHServer
ess buffer role trace 54788
handler field config server timeout role rollback handler client 69146
port batch module level session error user update host debug 57717
warning module channel value commit timeout timeout agent index 80028
thread debug request service module query session user server queue channel response server module 62256
client socket retry timeout metric token queue agent 69286
metric user buffer handler 22367
gauge report stream report client record timeout debug counter error level queue 1422
record warning role index field 3209
pool debug pool thread schema socket counter config table access window port stream 317
port cache gauge pool socket index 41307
host pool buffer role trace patch window trace value level 50922
queue audit access status module 40754
channel index index status patch error thread 74293
host user token handler index interval stream rollback audit module trace stream module 8948
metric config error gauge client 38622
user role debug server patch metric session 8974
batch handler update table warning timeout value timeout error role window response trace patch 27669
error retry value buffer window audit window socket queue interval 34426
gauge report session access warning 86209
batch metric rollback session 44129
warning handler buffer agent role agent 44782
interval field record server update token gauge status debug 28972
window level table counter query patch table channel 47400
commit buffer handler port rollback pool query agent error table query commit batch 14040
session service role agent batch access gauge level level handler query 94818
socket channel config update value audit 69272
cache window token buffer record 19351
window audit port status 83278
audit response stream commit query batch interval timeout 33647
update timeout patch retry agent queue module 37212
config request timeout table 11394
metric agent warning token record level service user report status rollback 44972
server record index module port schema 33880
audit session retry token status gauge 45168
port service user counter retry config module 45580
client cache queue error agent report timeout socket batch rollback agent host access 16173
query status config patch session rollback access host field metric socket queue 30449
request field patch update 67000
module buffer stream status status host module stream socket trace user interval 51127
user retry user client index interval patch 14611
agent module stream index service debug index client retry trace agent trace window commit 85171
debug user query record role warning query request update service record audit 37665
interval retry schema module config retry queue thread 82633
report thread value role warning 32093
debug pool metric warning agent agent query commit 80318
patch user interval buffer field socket audit report 99547
timeout status table channel commit rollback 42684
port handler retry error client timeout socket timeout role pool audit cache agent request 21992
session gauge pool socket port index access error schema counter rollback thread trace 10863
field status buffer warning channel debug debug thread patch token window warning socket agent 44506
buffer window audit channel 10230
socket role buffer token trace service client session gauge 69798
level counter handler access access counter token handler counter channel user handler 17348
socket session config record batch interval commit warning interval role channel timeout rollback 77015
update batch buffer batch 90790
index handler timeout trace 62198
counter retry token interval trace session batch interval service window client session 41413
role update status session commit patch request 32894
batch host channel warning retry response warning 34975
service level handler thread stream metric error record audit access timeout server 51479
audit buffer level schema service pool report field patch window batch handler 46513
access agent query schema 75339
counter update patch token error socket agent user request host request stream 31674
timeout server status window audit port thread metric cache config status 1317
index port channel error patch error patch response table 86707
config update window trace report user thread channel commit query rollback value 18934
server server host config role 67857
channel handler port batch window access 31513
stream session record timeout thread status level module socket server warning trace 63985
socket access config stream patch socket stream access 81584
batch config query user window record pool channel table socket 9729
config window rollback batch config thread access level status schema token 44093
counter request status interval response interval server access record index 63801
window trace response commit rollback config session client