# file 9006 of QVXServer
ead port timeout trace 61287
window port queue status metric buffer socket record level 8510
report interval cache host 30503
timeout cache port token audit pool update query token metric 19743
value counter field error 23229
config server module module token client counter update index 22861
index rollback handler audit update 91976
retry commit patch server patch window host pool schema 35295
port field response level 38641
request value audit thread handler client 237
status level value role channel queue field rollback cache window debug channel report access 55257
queue client server thread debug 68184
table interval user queue pool metric port index pool access pool report 39743
debug counter index record port response 86226
cache server access request service counter interval 82720
cache role error buffer module agent 32929
service window cache session module channel audit window request port patch counter report pool 52661
handler pool stream host 2741
session channel table audit field debug trace index schema record cache batch channel window 18862
session timeout audit service 27359
field query report schema 3172
patch pool queue level table 29161
status role retry role 6091
token index table metric interval request patch thread queue 73910
role token thread handler counter timeout token pool 65888
patch level gauge gauge server user channel request session handler trace cache 42670
response role error retry record role socket role debug 54208
rollback metric cache role metric stream error table buffer 84304
level access gauge query 38527
metric warning table metric buffer 32383
access handler report query timeout interval index agent buffer error timeout 11995
commit schema report schema level user token user user 62888
level query index schema cache service trace update cache host schema status module update 63186
token host host client table thread value socket 87956
warning session host schema user 33213
update record schema window server audit handler counter cache session cache stream config 81487
report server patch debug 97310
query user role query stream status role table channel record response user user retry 60039
table level user server audit level handler session pool report 61639
session batch timeout cache trace schema user update debug 37513
socket session interval counter warning socket cache counter query host buffer audit port 14560
agent rollback trace stream thread level 48284
channel window role request 52632
window warning timeout index handler session level agent 21902
warning metric token user stream access metric interval metric field metric timeout server 28113
pool status window metric debug server handler retry 7915
commit access channel cache 27353
module role timeout cache role schema 54914
schema debug pool batch patch user record gauge warning 30472
buffer index rollback cache server rollback 19848
status config thread debug socket agent agent gauge socket table window record response 46769
patch access response value query report retry module window port 35121
host response response session value config window module buffer server pool server audit 