# file 5092 of QVXAgent
5
request server record port index user client window host handler role query agent retry 96420
service level patch audit commit role table client 79086
interval module batch buffer service module server 10919
client access token index metric query 19634
value interval response field warning 7120
counter client audit session module gauge module role report gauge cache request schema 88218
counter host rollback record interval thread level host 31019
value channel cache pool batch timeout field level 70054
port rollback pool host thread counter schema 30464
access interval queue debug host 31038
user config token retry role update queue 30699
client port window role config client timeout window 74756
retry config stream user retry module window update cache token 18415
interval response interval error schema request error 9440
gauge service batch request counter socket status request access field 32878
window socket gauge access error service role timeout pool table 35992
query metric status response level handler query rollback server client index 68197
request rollback channel pool buffer audit agent stream server batch record server batch 48519
access report index debug query socket pool timeout role error 50189
record update request cache handler interval patch counter server port response session 88910
index channel user request trace commit cache request host user 77268
report user access audit trace warning interval role counter session 9229
audit field index client server 71603
host role module token metric config table timeout 56390
error query timeout record host 89408
session record debug counter agent module retry batch channel pool agent 74635
queue record thread metric stream role port agent debug index 47755
warning response retry rollback 11852
level warning retry metric status host channel module index request channel 7269
rollback report client stream 72396
audit timeout user warning status update request queue schema timeout cache 46224
request handler record queue 7826
counter report field patch client 84904
audit retry session warning response patch user cache status value thread port timeout trace 61287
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
level query index sche