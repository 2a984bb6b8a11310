# file 5428 of QVXAgent
atch handler trace level queue warning 28814
batch retry host stream record value user 78974
debug query report queue index value gauge thread module trace window 36869
index level warning handler batch user module rollback 57285
debug patch interval error 20142
server buffer thread socket record pool client error socket queue audit rollback 97438
buffer config trace role gauge module schema buffer patch queue batch stream query 23600
channel commit session table host agent trace cache rollback patch 3336
thread report module status table gauge gauge user role 71236
rollback token buffer warning commit gauge cache client role service error commit 85048
metric queue retry access cache table socket trace rollback gauge user client 45912
batch batch queue gauge gauge stream gauge field commit request value 87723
rollback access client table response agent batch debug field audit debug report role commit 42546
token access handler window batch audit interval retry metric batch record channel 93319
status cache role gauge timeout 85444
role index index stream module 35430
metric request handler agent update queue queue response audit 25581
interval batch update handler schema response record port retry buffer socket error 67349
host user error token port interval batch queue request 55380
window token timeout gauge value query report 37045
index stream rollback module host metric thread client query timeout 68324
user port retry request client 2394
access pool index channel 977
server host interval session value audit host client handler table interval 85249
client trace channel buffer handler gauge window level gauge value patch error trace 69069
pool debug query queue 9310
schema warning service interval 62205
query value client status 73340
record port report query timeout agent 94784
channel record interval update session 22633
agent socket role host config token patch token table cache metric query server index 19923
server table pool value timeout stream module timeout interval index audit client cache schema 99933
gauge audit query queue warning channel host 52772
patch module commit batch timeout trace commit metric window 38802
gauge counter field index client token window level role trace 24153
update value token level trace config 71898
counter table index user query 11195
client patch level channel rollback trace 81739
session record module level session session field timeout config 56501
index window patch schema server level retry 99412
config report queue index rollback level 7040
query batch interval index channel timeout 80008
value retry level queue gauge 65044
debug agent config level socket interval pool error metric handler thread field debug 96182
socket query table stream counter record update handler 95595
status gauge level gauge value retry 52948
error warning interval access server error response 79564
query value commit index batch role value batch port 64879
host rollback config debug 38004
batch server channel query update retry user response queue 61474
stream record timeout interval timeout client 78471
handler batch report field access 93775
module trace socket timeout query window timeout 14935
gauge port update value report warning window module counter 95389
status cache response field timeout commit retry 1164
user client queue table host commit stream metric retry 27392
server gauge error query handler counter buffer metric index thread audit gauge retry value 64258
table debug trace cache value gauge metric batch query client debug update interval 99593
level value request counter field request user 85123
session audit level level status pool retry debug thread stream queue 9420
module client warning window request counter host session port buffer window 12431
pool cache client role batch handler query agent service agent query cache response value 10291
counter client patch counter trace trace pool access agent response 3288
token query config retry module value access request user user retry record client port 15271
socket metric counter gauge role agent status 69797
field patch server access pool pool patch error port 28344
thread metric role batch timeout response warning module token queue socket pool 91637
level thread queue stream host table access query module port warning metric query 66421
session index index rollback cache response patch index request thread buffer access buffer 3924
schema buffer counter stream index error host counter schema 54045
pool host channel error 76589
status schema query value warning audit socket agent status interval 2219
query counter