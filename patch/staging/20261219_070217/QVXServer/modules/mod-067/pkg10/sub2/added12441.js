# file 12441 of QVXServer
ning 7120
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
status level value role channel queue field rollback cache window debug c