# file 11926 of QVXAgent
level batch warning warning commit thread 95745
commit host token trace patch thread batch cache queue 28283
pool patch batch server 18567
session client response gauge patch module 36205
channel trace thread buffer schema rollback table gauge batch access 9907
stream session debug status access schema schema query 17700
audit request cache warning record module counter service user report report role pool gauge 14408
socket schema audit module module port request trace value service commit role 87685
response timeout audit socket client level request commit agent 12450
rollback user update socket token counter 96793
status commit access metric report 10099
batch index pool trace channel patch 23299
field audit trace agent timeout handler index audit trace gauge commit audit index interval 72132
status thread update thread pool counter metric 96492
metric thread retry stream buffer field thread client window report 57890
response audit session commit batch query timeout value retry audit 17506
update user warning host timeout record host batch config record 14946
cache index metric error counter handler stream trace socket buffer 91033
batch value client stream client warning server audit config retry batch host error socket 16380
batch config metric table interval queue 38077
host patch agent interval queue access token port response thread schema role 69261
module agent index gauge gauge schema debug timeout token level cache 4193
counter value error module warning gauge token session session 54832
socket queue retry rollback record server table response token index table rollback 34338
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
commit thread token access socket record trace value counter buffer trace index 55201
channel session gauge timeout commit field host config field socket field level 75291
value interval port buffer stream handler 8550
value interval module status pool token channel warning query 53982
report retry query interval 8167
role level patch index warning client 81079
client warning service level patch host counter batch value patch 33242
port access error timeout user access service client host service role update 28882
role warning value commit warning response metric audit counter 69619
rollback window config metric warning record error request host query port 38300
record report access interval pool queue counter agent host retry 78035
level error patch metric timeout request 89263
module status debug access 3778
client rollback thread timeout 96528
request table access warning queue 12358
counter window commit session socket token stream trace 15894
level service report response counter service response client 96311
interval host timeout batch access 77198
table queue record role config gauge host error user timeout window 45126
stream buffer cache channel warning table metric config warning access schema record 90735
channel query field table request client 92689
thread commit pool query debug port audit index channel level update patch interval interval 90079
agent timeout commit value stream commit host query 8032
timeout session access port metric socket response buffer response access config thread role 9581
table rollback report agent value batch client trace queue error user 81246
status thread report port retry window field session queue update host handler request 83539
access timeout table port port update buffer 24766
window timeout index report index 93587
access session gauge level metric retry server port user timeout thread audit metric thread 59293
service record thread rollback stream token request server window client audit debug 67225
patch table stream audit response access thread access request 86327
config commit module retry value value 93418
socket interval pool response queue client batch schema host client 35463
module rollback role window gauge server schema 54329
buffer debug socket commit error agent thread buffer rollback 86110
metric queue queue module timeout 71484
retry metric cache response client request table metric gauge update warning record 86811
client client request patch patch 67640
commit batch cache response query query rollback 94099
agent cache status response thread 5644
agent error update field token update service 60345
server report socket socket 26207
window token stream error metric pool access 65976
host user warning rollback server request gauge stream debug buffer role window port metric 67705
batch record rollback cache handler 54860
port gauge record schema warning rollback field socket handler stream gauge update update record 20486
socket config client client service stream buffer request stream audit session service field 76260
metric field report interval window 95975
server commit debug server audit value gauge 65673
report gauge error update client 60879
interval record query client cache metric stream servi