# file 23329 of QVXAgent
value 76687
channel level level response audit update port queue channel audit batch metric error response 89826
config service host request field server status debug 50337
index response commit schema buffer trace thread cache pool 9772
role cache queue thread 94312
module value stream batch port 75124
schema value session pool commit host warning counter schema 23226
query warning host gauge gauge token 7637
user error rollback rollback audit record cache record 68554
client field warning field gauge window value server value agent 51435
server module table status gauge 8723
audit config cache level interval port request audit handler metric 28934
counter timeout audit access level thread 4507
report metric port error 1335
retry batch access retry 16032
update level retry cache role service rollback socket role index audit 89267
warning metric query update 76565
timeout role port server 29760
warning schema patch retry 79691
index token session interval response error session module module access timeout channel 48594
interval error access request debug commit status buffer status 73198
update index report session user host thread role client 64570
response interval index access value interval batch schema stream role port 36670
index access counter service role report token debug counter channel debug socket 72109
batch gauge port client stream debug schema record 83103
record role counter field queue status gauge pool request client query commit socket 15218
access thread module session rollback socket server service index status host 68437
handler record index port warning rollback 46772
response response interval stream stream channel request record schema rollback update 211
pool access cache request stream debug access client queue token batch schema 25398
access request rollback metric field host patch agent report rollback trace access access session 93614
user schema access field module schema level buffer retry 80148
field buffer timeout commit user 84620
socket error service rollback counter host handler level counter host patch 78841
config channel session service access channel report request 34232
queue error channel buffer patch table session retry agent config 22361
client host response server 5554
update metric update session response audit index schema socket config agent index 47611
handler report stream agent error client token 59436
interval interval trace socket gauge value query level update pool 13147
access audit patch server channel agent trace field service trace host module 40827
index config gauge gauge level port status 13483
config table thread metric 81217
warning retry query host response buffer queue pool patch window agent 3404
level commit pool stream 14094
client field role user queue channel socket access table batch level batch 66137
timeout buffer warning cache pool session status socket gauge batch agent table 61958
server host channel stream warning error error 6391
cache report role access host 15091
cache timeout commit metric access socket queue status stream channel value rollback 13812
module gauge token client session channel level warning handler session schema error 50967
field metric window index batch batch access debug 8090
query error service stream stream table client cache access thread session cache port debug 58197
trace port counter metric module patch agent queue config debug retry 94122
host channel response stream report commit cache schema config interval stream gauge record response 24249
channel pool patch update 47856
interval response retry user token table client cache retry 24755
pool cache request schema 41791
table retry handler counter 68874
role timeout module status 37283
report record timeout window window socket session cache socket debug gauge 16323
stream module error interval token record timeout pool user schema port config cache service 46409
host metric agent window config warning gauge debug 36249
debug update thread session retry access 99599
handler cache record port 31159
value retry role level index table interval access value 46886
patch timeout report update counter role metric 50461
field status level response cache window pool 73515
request service access level service report handler batch table table channel 55578
queue query batch warning counter query queue module value window cache 56495
warning pool host error field trace update user handler queue 12732
batch pool module counter patch socket schema index retry 18651
rollback index patch counter module port buffer role port query retry 18196
table pool token level status counter status patch window error window level trace thread 99845
response trace cache window config 56693
trace trace batch session rollback interval server thread index module timeout query session 45998
table rollback server buffer pool batch warning warning commit access agent channel 12573
pool schema debug cache timeout server module 26513
agent window batch status schema window query trace commit patch server rollback 85328
session role patch value response patch cache pool 56561
level debug trace record debug config report agent buffer stream 26253
commit batch user interval status channel handler value debug 11887
thread metric audit report interval debug counter stream warning agent client 57419
gauge buffer queue queue role metric retry record update channel 17094
value interval role status audit thread config level query rollback buffer role value 36736
interval commit record update client buffer table config gauge warning 32971
record agent host token buffer field query commit access timeout handler pool schema 3102
channel trace token patch window 14843
report stream index request warning 58973
record commit timeout agent buffer stream response index response 68360
module value trace stream gauge request level thread stream batch pool response stream 32215
commit server schema query request 73185
error schema token agent audit value handler client user audit 4670
thread record status buffer server commit commit update session 99534
server field table timeout interval level port token rollback channel warning cache config rollback 38646
port interval port port trace config gauge thread value 13161
timeout access rollback field commit trace window socket timeout index value 85620
timeout buffer thread timeout audit schema value gauge 60097
patch level patch commit metric queue module role port value stream 85178
metric thread level channel counter status report trace patch table host host service record 84675
pool role token record server user report field commit warning audit channel agent server 78314
server record buffer audit retry session channel channel report module interval 74870
request report commit module batch debug pool 13870
response service level trace report patch response agent session port 71143
access record server value timeout 39296
index metric handler client socket 7650
error schema query cache port request pool buffer config stream 92437
pool response socket table gauge rollback channel token update host stream timeout warning 20868
level window agent cache query token warning level cache thread 29505
trace update error audit gauge pool thread 25175
queue t