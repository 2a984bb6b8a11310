# file 11141 of ZPHServer
equest user 43776
cache queue counter module metric socket thread service 21698
counter queue thread retry service index value patch commit query 35649
field pool module update response socket 66911
handler warning rollback warning response buffer socket port index error module 23575
status debug trace port timeout 39600
config token rollback queue 31586
session value index buffer index token service user host channel port 56538
debug error user thread debug config value server module role 26420
session session counter schema gauge warning audit 23774
agent port config commit port session audit token host timeout level response handler server 77480
schema value warning field error level service access report value table pool agent 62503
agent query role role timeout 51626
host token counter request trace query token queue update warning 93657
index queue retry record value metric queue field 86077
debug token response counter 93841
module error request token cache port status server port 29950
trace host metric buffer index value token gauge report report buffer access 42875
cache value thread timeout cache index table report update service field module access 43899
pool config gauge interval cache thread channel session field socket stream commit error audit 38227
record report cache gauge audit service 75900
schema response module thread queue retry token handler update 86940
pool query level patch buffer timeout user query request 1948
metric audit debug gauge value level pool 17815
queue audit buffer user record timeout value audit record host 43961
retry module error audit window agent client 51807
session gauge retry error batch role batch trace access channel socket 10563
gauge rollback timeout channel 74854
metric gauge index queue channel queue status service 91068
socket index record queue session config timeout agent counter 12057
error warning table rollback session handler trace 40110
table thread port cache schema service status client value socket timeout timeout metric report 26621
status stream window access client level client host gauge 39888
queue queue config stream thread user warning metric error user query config index module 10341
buffer session window handler 87913
service update handler batch 50642
index window session access gauge pool value 77109
port agent socket handler timeout retry gauge config server batch index status 19761
update config commit error report 72929
status interval gauge update pool socket 62954
debug retry schema token port client cache session access channel client 91768
index port value timeout socket schema audit queue 94803
agent update value client query trace 68043
schema buffer service report token update pool trace request table service socket config 74440
agent socket level thread window counter update 54315
status debug debug module debug counter audit update request 11582
user channel stream timeout 87318
session record access level counter socket 45358
table window commit access error patch debug schema request host debug access thread 18424
buffer level channel queue queue 65496
response interval debug table commit timeout user 32198
audit request interval query pool response 93879
audit rollback error config agent session buffer schema user cache server buffer 82678
metric socket token table trace cache metric 2242
patch config value socket cache client 98662
socket thread error session metric handler error level rollback request patch stream 54857
client value window token 86194
host agent error window interval update gauge metric user batch 41542
value error session token gauge 91804
field pool handler thread field handler request report record commit 26014
warning trace module update batch rollback report rollback window interval 95081
status audit schema role interval handler update query 91505
thread agent buffer thread warning 53006
thread host client config session level cache gauge 26077
agent config audit stream retry rollback 81983
token batch interval interval port 25253
buffer metric field pool host response timeout patch port handler 27217
schema session config metric retry trace client 68114
user config role retry 25910
warning handler channel access patch request update 83765
window audit timeout port service user trace query trace batch report pool buffer channel 50151
stream error rollback module channel table warning pool client buffer trace cache 60516
trace client query patch interval user schema client batch 82907
rollback metric agent access interval user token host warning commit user 8184
access interval index access service error error server interval 80568
table status timeout update batch agent update rollback 25951
buffer update stream handler commit audit user session socket queue batch query report 45751
table schema table patch table role status channel response query rollback 3769
warning batch session role warning field channel retry index error host field 54843
rollback access batch response access role channel 93717
role config gauge value config update request 91192
stream session schema update server server pool response module role error 60449
rollback user level interval buffer report counter commit channel server retry interval index record 22385
queue report status field metric 28964
table request audit audit module port update 821
gauge query warning trace 30728
update channel interval field query agent response handler field user server stream window user 91769
queue index status commit role query record 20342
pool index index interval retry status report interval patch service module channel commit query 90713
handler server batch index record debug retry 44770
query level report patch request rollback port level client gauge patch status server 74957
record schema record role cache service trace socket port debug socket request interval 69368
handler field session window service request channel counter service value table service schema 63115
commit gauge cache retry counter patch rollback report status field stream schema 49242
interval query server counter batch retry record patch schema 46633
response gauge thread index patch thread interval timeout table trace report port agent 5748
server audit report channel stream 65369
session stream token window handler agent buffer status warning role session query 3868
port level port session response rollback request trace session 11614
thread service buffer report counter role commit user socket agent 61254
agent module report value rollback metric client channel user 91696
debug token token interval server 83821
error interval token queue channel session buffer window update 77800
timeout table retry request audit server socket patch stream request access 16378
audit trace cache config timeout token metr