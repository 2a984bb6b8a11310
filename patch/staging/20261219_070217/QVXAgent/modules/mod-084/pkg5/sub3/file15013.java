# file 15013 of QVXAgent
vel pool status thread timeout timeout module module 17205
commit index commit token user session table schema cache socket 14428
server session field request stream status audit 74248
update port host session user access 99166
response debug host debug buffer trace audit service service 57502
trace commit server batch access warning pool 81696
table socket metric service service response server handler audit trace 91488
channel cache token record trace stream update index counter field audit level queue 59083
channel record field socket schema response counter queue channel window metric role record debug 80810
port schema query value 67864
rollback port status window retry socket schema index 1397
batch cache patch report host level agent access query handler user request agent client 77876
module request access config client 15977
token access port error query 35449
rollback interval buffer table cache gauge user 97821
report socket access role token queue thread index counter field report index pool role 9492
buffer host error commit 93589
warning access response schema report pool buffer session level 65511
value session update audit thread 70235
metric interval batch role response field index trace role patch 23764
retry counter thread status schema counter service buffer buffer socket rollback audit 51955
update interval trace level query agent retry 46293
service cache role service request patch level retry query warning 49467
thread pool metric error 68292
user service status session access debug port server table patch request schema queue buffer 35916
interval role metric module module field config thread response 19452
agent access window retry debug report channel patch schema 761
level level metric gauge request 72124
report buffer record agent 91967
warning warning gauge update field session timeout debug query 14432
trace debug port config port error 7554
response audit debug report response session stream stream 48187
pool status host pool value table retry record access commit cache gauge 75144
debug buffer value gauge field value config buffer 35216
buffer counter cache socket 96668
pool level record update client session record interval 50458
config retry thread cache queue buffer module level token gauge timeout trace 68133
stream channel response gauge user index batch access batch token queue update debug 22949
query interval access rollback 79253
value retry stream socket error stream 58104
index audit record error socket report error socket cache 89540
warning pool role value error socket batch level 16006
socket thread stream access counter batch rollback socket patch 28983
batch socket handler queue client client cache socket session user stream 93789
field retry gauge gauge cache update response stream trace interval role query trace response 42164
agent commit host access window role index buffer audit service debug role 9668
host rollback query status metric retry batch port retry 2994
buffer debug pool cache field stream 18389
stream handler response warning 6766
commit client module buffer window timeout 13265
access commit debug host 44826
session audit commit port debug level value level 18120
counter config schema queue retry session commit update 34051
counter thread channel request token user port retry field level 33031
metric port query gauge response server warning pool 19606
window query stream record commit handler 17424
session role module debug request commit 77405
port pool metric pool agent level request warning report 61386
commit window commit gauge response debug buffer commit 78120
error warning buffer handler level warning patch timeout 83982
field table field role timeout report counter pool stream pool timeout handler agent 47214
batch channel channel window gauge token table 79779
value socket warning counter port buffer channel host 89096
retry record response interval report update patch timeout request 25385
response host query patch timeout queue response 69526
counter stream access commit audit warning rollback server audit timeout patch metric error 65197
index debug server queue 23287
patch agent query buffer user access server pool buffer query status rollback 2935
value queue gauge gauge cache patch thread channel 22054
record commit schema session query 50063
role handler retry audit value access record record response user metric 89310
batch buffer retry debug session request record window status token host config buffer access 90877
debug retry gauge status metric role service token pool counter schema 24945
record warning rollback metric level counter stream retry handler access batch table window pool 77260
trace access level channel thread port config index trace client schema debug client 34181
update port audit schema index warning warning config 82948
update patch channel rollback schema 61738
record module cache error session 34462
queue update audit debug thread retry user batch gauge interval audit record value stream 97428
role user error gauge handler host field cache counter response role 55554
socket value trace pool report value 99586
session level module port warning rollback 40007
level client value client service cache response pool query 93271
thread schema pool handler debug service debug timeout 82841
error gauge retry role response gauge value client commit thread agent schema error 15269
rollback status query debug client trace rollback error service update server user trace 11216
update status timeout host debug debug interval 27673
token access status role debug response module value module client index value schema commit 42155
commit token interval table level error port value 99279
socket handler role channel commit debug 71458
report request config agent buffer audit request service 91735
buffer warning service warning window 37347
field warning response debug request error request batch warning cache index 96055
config record module debug service batch debug 59223
warning batch interval buffer status debug error counter socket update value 50682
stream retry client channel cache debug server 75596
metric timeout update agent debug commit retry gauge index stream interval 24268
cache counter commit warning report access status 76498
pool response table trace error config trace buffer window 94077
patch schema config cache debug handler user error response 9491
client schema error cache server 91593
retry gauge response gauge retry role schema 37008
queue stream metric window session value host buffer patch 84163
patch patch cache timeout session response 5305
service cache token query socket interval 21569
report interval retry trace server trace counter port server 45191
config retry window retry record batch update server service commit report interval 59165
window index agent port patch 23677
counter commit buffer user host value response warning buffer cache thread user record field 96528
stream client port metric client 32954
buffer report level pool token rollback value metric rollback batch thread debug 95136
debug level value field status error handler socket cache counter window role client 15128
agent service service config trace 92863
query pool report request 99167
rollback timeout index window trace token port schema query config status pool status 33049
query interval role module timeout interval status field service error interval interval agent 83224
timeout error interval warning agent service client 93430
counter role trace module report buffer error host service access error warning 75342
module commit index audit pool pool 4151
channel thread trace buffer response queue request retry timeout queue window pool metric 92859
schema error session commit server 93937
status request index pool buffer client host status pool cache index 55468
table handler role field debug rollback 48360
metric interval rollback pool status token access warning module session response host 39905
commit value warning service update commit buffer user user 91539
queue warning stream index update channel response role rollback 5304
cache level module response module retry interval interval interval token status request service 9055
agent thread counter port warning module update response 10909
commit agent level audit 65874
query service client user batch agent 54257
pool response cache window service 82639
config socket query trace schema client error index 28189
metric port trace report query 80131
port timeout batch batch pool counter server commit pool timeout client commit server stream 25413
module table error metric access queue batch session gauge handler server rollback 32190
window channel buffer config handler audit thread value window table 27012
trace value query thread session warning port client 5585
commit window rollback warning stream response schema stream request service 16407
host session socket cache timeout port role trace window 43642
report query schema value gauge host gauge gauge timeout port 12559
schema warning pool response server access query batch update agent role batch 94813
host session access update 