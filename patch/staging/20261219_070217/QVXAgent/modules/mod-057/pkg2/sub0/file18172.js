# file 18172 of QVXAgent
gauge debug 36249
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
queue trace retry error queue status record warning status access patch access index 49264
handler schema buffer client schema retry config table update buffer 4068
queue timeout handler gauge agent interval socket queue update channel 57136
gauge window handler buffer token commit access timeout token audit handler counter schema 60902
update retry error queue port access 4781
config response service debug index error retry retry status audit request report 27454
error audit user status response record agent schema module server counter 49047
counter queue audit table commit timeout metric 8269
buffer metric buffer cache error field update value index 83946
query metric cache query buffer retry query module token queue patch session 52504
batch retry window session stream user agent audit metric cache host commit 21956
buffer schema report agent field rollback response 79288
debug interval config session pool response error report user queue level retry value token 31131
port thread commit port audit record response stream error table pool audit audit report 70108
trace index session level queue 94026
retry channel level token metric 28721
module client report pool module query value 21505
table interval pool commit 87979
report access stream update queue channel access host table 22618
client timeout client server request query 57894
module value socket timeout access port patch report warning batch stream window 74179
commit rollback request field agent server stream commit request table client value cache update 15830
batch status patch index buffer audit batch 97084
report role record window 28360
index schema commit metric buffer session access 96510
socket window request agent window batch cache schema window server 19485
buffer stream retry client service retry 69852
warning trace stream client thread 20791
metric table service counter query 83543
stream role field record metric warning patch response debug 68116
client report buffer gauge user channel 21476
session status port patch token user level role schema service service warning retry 44898
field access role patch session queue buffer user channel request 94352
pool server debug warning access service timeout session 3398
field counter metric interval client 25366
debug interval commit retry index socket session token error patch cache batch 16418
metric patch batch user debug counter client access retry access token 85227
response record access user config trace value response client field window status timeout field 74491
field access debug request rollback metric retry 6679
module access retry channel interval field debug warning counter gauge trace port counter 65076
config patch role level user service pool error access buffer thread retry error 50356
update cache role queue stream access commit metric stream retry table patch timeout 26823
timeout access retry request thread buffer config role rollback retry timeout 32893
thread index agent interval level rollback channel 97968
token status queue cache level batch host role stream patch token 657
request commit metric value user access channel config session role 88196
level user config metric record patch handler access metric handler 75187
config timeout metric client host record patch interval report pool counter interval 62817
channel level service patch response agent debug value 4406
host thread thread batch session server debug pool channel socket commit 13932
trace update counter response query channel config timeout value socket session queue counter retry 37288
batch status module timeout warning table level 57897
field request update cache host update schema handler warning role 97523
trace counter window table field metric timeout retry update timeout interval 28735
service status access value request token counter user thread 84312
socket config 