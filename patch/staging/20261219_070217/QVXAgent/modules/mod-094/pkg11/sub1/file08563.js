# file 8563 of QVXAgent
 token index table rollback 34338
table batch cache stream metric response record rollback record warning 31274
audit server pool gauge commit 98577
report agent error schema 72819
server schema agent client request status role counter table value queue module channel 16946
window debug update thread window 38703
retry queue module gauge level value cache session server 52661
window timeout module module metric queue port value field timeout socket queue window 24342
session stream response window record 91164
token commit debug request pool stream module 94105
window rollback host index schema counter stream thread gauge pool rollback 28794
agent service socket buffer response gauge gauge value status batch audit user gauge 74402
debug agent request index schema field debug buffer server 78603
report role cache session channel host level access token channel value 15383
rollback stream timeout patch rollback report port metric patch access value server 79473
commit user update warning user report port report warning gauge 39578
pool level rollback buffer warning 86198
window rollback thread gauge commit handler counter schema record 44772
buffer response host timeout debug value 12264
patch interval status server request port audit request port service pool pool 11851
table interval session user config level agent batch queue socket patch 46696
audit value retry role stream server window counter table 7279
service thread user gauge agent patch field 81250
thread interval session record channel report warning query status level record counter query 40017
thread thread update buffer field user field error warning warning field cache host 26917
queue request agent user audit table timeout index 85406
stream metric pool window socket agent access record token access retry commit 89700
cache queue retry field service warning queue socket request 4274
timeout field agent token warning client response status patch 90305
handler session port debug 32636
server gauge index config handler agent table server host 40868
error audit role query commit socket counter request cache report 16572
retry stream value port pool service trace record rollback query field buffer 89922
query audit stream commit counter 71441
module field window timeout request level interval 12247
pool report trace retry warning socket window handler buffer interval schema request debug 84524
rollback response user counter access retry pool schema debug window module metric token level 9549
report stream report pool handler field cache batch 99389
response pool timeout schema cache audit socket 12669
agent patch report timeout request value buffer timeout report channel audit batch 56693
socket response handler debug error counter debug error 37233
error module interval error batch 30751
value host table token 1436
role window query table handler 33555
queue response buffer config cache host access debug 81567
value report queue index thread 7282
metric access rollback response socket error query client 13854
update schema warning level audit index index port query report 64219
report token channel record interval socket 55052
token audit retry queue user access debug debug service pool field 38180
role gauge trace status trace commit report 75685
report queue batch rollback batch interval index socket debug 45800
value user retry cache user 19426
update role batch rollback trace host thread 34966
warning module token counter channel token thread field window buffer trace metric access 92198
warning session rollback trace status gauge request 69777
token error debug access trace metric query field query index error thread pool 60738
service value token interval 52004
handler host host socket host pool window 55032
host batch channel service record 90699
interval update module batch client cache 68367
report trace commit cache patch response warning field cache metric status 97216
record session thread report index 21782
error warning status level host token trace batch error field table retry 92233
stream retry port interval trace record cache field response socket pool 95555
debug field counter retry user index status query handler 94763
gauge channel agent debug field socket trace role response 41074
value window buffer counter query thread client warning thread stream 83895
token error response agent client 27071
service schema commit handler timeout agent agent 64598
module audit port user report handler 51970
interval update token cache patch handler service error channel gauge host record 61845
gauge patch pool error commit trace record report status response level warning response rollback 50228
thread token service queue status gauge handler response level field 99021
interval index gauge socket interval gauge channel 37123
request counter gauge batch trace debug rollback rollback schema server stream 3103
value gauge interval role token token 53774
gauge service client response 86033
metric batch role schema patch timeout socket channel 84019
buffer status gauge service agent module status access 75682
server server commit service trace token 23218
warning module session server window index port client query 97992
retry error batch trace pool session request update module response buffer debug socket 52290
request schema server debug update error 31644
config record config metric rollback level 78111
role batch level queue 43016
error debug response module batch metric query buffer counter query gauge 38238
client interval trace patch error cache window token record token cache buffer timeout debug 45625
request status batch value value update thread channel buffer port 89500
query host status status token role schema session access pool agent schema metric 33031
commit thread token access socket record trace value counter buff