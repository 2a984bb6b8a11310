# file 3839 of ZPHServer
ss 17289
pool cache audit role error stream module socket module report response 30738
service table handler error status retry session window update service cache buffer 33362
commit patch port batch status queue schema handler token interval host rollback gauge value 60146
token schema debug pool debug 14527
level server retry status agent pool 36250
buffer session host queue thread counter 78677
response socket stream debug debug client rollback commit queue stream status trace 5458
channel audit warning query buffer timeout module stream interval 13450
retry retry pool metric request trace debug server status window patch agent batch warning 99715
session value queue agent stream channel session gauge 96086
status commit token error role status trace gauge status debug agent error 63988
server handler module channel batch gauge buffer module report value audit request client 25135
access token config record interval interval rollback host status agent handler request interval 9215
port metric pool counter warning counter index token window gauge response module 78658
audit pool report schema debug status role token interval thread 29456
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
socket 