# file 10945 of QVXAgent
t queue socket request pool host 43648
counter retry user index batch query audit module channel thread interval stream schema status 64940
cache timeout audit response config agent window metric buffer index 69648
response role index status 19548
debug table batch debug interval level host level thread access debug error 57797
warning buffer host query handler handler counter report warning agent report audit 67128
gauge commit schema user report role timeout 21350
stream metric cache warning session 52374
retry commit agent window service queue buffer rollback metric debug config session debug 10573
debug patch port batch window interval value channel stream debug client 82676
access error patch server request patch gauge error commit 90224
interval stream metric update thread schema role 75693
socket handler index cache value warning 88983
level index report commit cache handler debug port token handler port 32788
port token warning trace socket debug module batch error debug pool error index service 79854
patch buffer gauge schema 36842
access access thread audit table 35668
commit report client report socket batch schema gauge level debug 60608
handler counter cache error pool session commit user role rollback 78836
stream timeout token level report warning service request config timeout counter timeout pool user 52332
pool buffer session stream user window socket audit batch token value 59269
audit service table agent trace module warning client report 57387
socket server gauge client audit field pool metric index 94295
table handler metric patch schema rollback counter 35045
retry server status token handler query audit interval server 99683
rollback host query update access counter host index index buffer timeout audit interval 55764
token query module trace request level user record access server window commit 9888
cache value batch status cache audit cache client client retry response 32781
patch debug debug table access response debug error user window config field user 95849
host audit buffer status error 17416
metric value field field window error patch 37161
socket host level update warning access index error agent channel debug debug 59691
request batch index handler 70814
commit audit metric retry status service buffer audit level service client request gauge 55545
gauge batch service role host server cache channel batch access gauge 22036
module update index queue 59435
role config warning value warning audit table index update update 27188
request timeout client timeout batch patch 3609
thread retry port patch thread interval cache audit 70578
metric buffer host warning handler patch client agent client 80819
commit error port service role socket agent 68105
session host request rollback schema warning socket client error patch timeout batch 82839
agent report update batch response 72019
timeout agent update client interval timeout timeout gauge window 87426
config host retry request rollback 49224
report timeout agent record socket query port cache cache 79268
window module thread role status 71296
buffer value socket trace socket 75857
cache host metric batch token 57531
query debug handler counter counter queue gauge 64722
agent agent audit session token module status metric index value audit status thread 92631
warning config config session response 66639
port error stream response commit cache counter handler warning metric index debug host value 93432
channel counter table channel buffer report table 40953
port report query interval retry retry index table status index role gauge 99086
status pool access server token thread batch counter role debug 51375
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
rollback report client stream 723