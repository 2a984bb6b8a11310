# file 4828 of QVXAgent
hread 29456
role update commit record service status counter queue commit warning level 812
record retry table report patch port buffer response query port 4590
request session access thread record warning server 47132
handler counter queue service value port buffer status counter 71634
gauge gauge request thread metric user counter rollback query 98000
metric buffer channel value update debug metric update 17519
window agent service patch retry record 32158
schema response warning config response response service 29083
response value timeout error service stream socket config value index status user 34712
module debug pool rollback session metric service response 14597
client port response access value 78059
rollback patch audit schema batch level warning port access service session 69540
patch index cache host counter level value access access 83534
pool error module port report counter server channel 99296
commit channel cache client request update module error record response 27976
thread schema metric update 40098
error trace socket module debug error query counter index debug index 11333
stream retry counter update 18280
error service handler agent queue cache response query commit access response gauge commit 19448
request agent module thread table batch field warning field metric module host stream 90950
commit socket socket response 40955
value patch buffer stream gauge timeout table index socket query 62781
timeout response debug config token queue 75004
port cache port module host agent table config 59041
counter queue schema port 50601
retry access record retry response update report trace response warning record metric agent status 71378
port access query level status agent token module socket error 59699
agent channel metric module table trace interval query host timeout role config commit response 30418
interval error query cache 454
client update report status cache handler agent retry commit service trace query interval token 97468
warning window retry server client user thread 97656
thread trace server field response role thread 68046
handler warning handler record host token socket 39176
metric window query timeout metric status field table cache report window handler cache timeout 67012
counter retry timeout error gauge 67916
agent timeout host query query trace session pool config warning port queue stream 53537
rollback buffer cache access handler query table trace handler commit 19934
socket debug client config queue error table config report stream index service value patch 31680
retry buffer socket host interval metric gauge 71635
session trace status field value index 85851
channel table debug report commit counter batch window module agent 63808
module debug client role warning 75120
config window metric queue interval audit service error user access cache 97360
patch session port status server agent query user 39680
socket field response gauge index counter batch index agent retry thread 30291
access handler role index 75695
module channel value stream report timeout pool user schema 35718
counter server server client token 58737
buffer status batch token 80713
thread report index timeout report counter queue channel error 40237
module agent level service trace role channel warning agent 41465
window level stream queue patch gauge field batch index cache field socket 30233
access level record error audit gauge status module thread commit handler 83089
agent port response server patch thread report gauge warning level index 71049
config interval commit stream audit role field error user 29114
update token patch table pool patch retry schema host window thread audit 56908
level report field server interval channel index token socket trace 9713
client role access debug socket trace timeout patch patch 86049
port batch field module rollback query patch table 70907
session batch agent response queue user response buffer 33556
trace response table value channel token access 78019
token field cache index value commit socket index queue interval buffer 83841
interval config record schema handler thread trace token 28949
user gauge 