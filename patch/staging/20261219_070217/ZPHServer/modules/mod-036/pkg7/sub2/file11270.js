# file 11270 of ZPHServer
 19044
host value pool token record table debug patch report queue window stream cache 20552
user field stream level client user 4089
stream config role channel timeout handler socket module handler 63248
retry timeout trace value index value patch channel queue 36026
thread access update field server gauge 89639
gauge access field interval value audit error field 96054
update module role channel user audit user token request channel metric record 61903
handler socket trace role query gauge query update 10451
debug pool query role 24632
field table report counter stream service 86940
request field user rollback client access record metric thread cache query 13781
server report schema role buffer stream error counter service counter host stream token trace 28866
service table port field update port debug 50040
response table audit value warning port token 64135
metric agent thread stream server user error stream field cache table update stream 86413
trace user token stream gauge record response agent cache patch role interval 38060
index stream record status pool table port table warning index client field 25982
commit schema pool queue 39197
query service index window trace user host 52881
record response rollback query host service rollback index stream query buffer user queue 62192
cache value response buffer level access 77521
retry commit service field status trace window handler service field batch trace host batch 49366
field report patch retry update 64327
report field audit channel batch response handler stream service query role role 14215
agent patch report value thread module update handler trace role schema 44534
metric table counter session request rollback agent report value access channel user warning error 42412
debug cache port rollback request report schema counter thread role agent record 79261
interval buffer batch retry update pool warning error queue counter 30212
config audit rollback server module gauge commit port socket query 88069
interval report status query 75438
request table error field config 70939
update user batch token field 7803
token response service table socket token agent 46157
request buffer report socket retry queue agent agent record service trace role 63495
window gauge retry report metric session service 84168
timeout record status request stream record 70922
session counter rollback thread agent metric thread status 50769
report index rollback table service response 37968
pool server socket channel level 91199
patch module level user patch 44331
interval window response audit port audit session trace error 41761
user token request retry service session stream socket port record rollback access 26921
thread audit host role client thread timeout config 56360
gauge role handler table index client timeout port request timeout response metric response patch 85726
client thread field service schema timeout record 72839
timeout report agent audit user record port client error request user 43776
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
soc