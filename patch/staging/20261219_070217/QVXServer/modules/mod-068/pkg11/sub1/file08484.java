# file 8484 of QVXServer
st schema debug handler retry queue stream index retry status 75696
trace status config counter stream gauge debug session 54318
cache value stream rollback request cache timeout update report record field stream channel 6219
session pool status status cache 37838
request timeout table server access port host interval schema session 20412
thread query role host pool user role session record counter 82416
thread audit session channel warning audit table 40879
agent user client interval stream server channel batch 65329
agent retry metric commit 12561
request port port record retry queue audit value port server counter cache request 77526
channel port role gauge stream queue commit timeout host config patch rollback cache report 88171
cache channel queue stream access 8321
socket module access timeout port handler access rollback window thread metric retry 87889
interval record schema buffer client value table report queue schema user 38296
update port report cache request report update pool 95634
channel channel rollback response queue record config response pool channel server session batch config 74602
status index agent gauge stream schema 53530
debug query interval server port agent pool user 46294
metric agent socket queue batch report audit warning config cache socket socket rollback 24831
window status queue counter access server 64802
field host field role queue pool error module 45262
queue queue audit token record schema record server pool handler 32488
agent record stream value buffer record agent pool window rollback gauge 2825
agent query schema window 37891
interval index retry level 99766
table config gauge port config stream table queue 1190
table update report response schema batch module query host commit trace role warning rollback 85687
timeout retry channel channel report rollback pool retry pool field channel commit interval socket 94020
warning report query audit window 14836
field query audit debug window role request socket 30799
counter request gauge gauge handler batch value client buffer warning retry value request 17479
cache response pool retry response report table patch level access error handler session 68905
commit error table counter value patch 16833
pool trace handler queue 22897
role counter schema server batch 60097
timeout counter agent module host patch module thread retry service status 72605
report port server response client index timeout pool patch agent commit thread 66492
metric token user response record channel value debug 78464
cache update buffer audit 52721
response schema report session patch debug buffer timeout gauge debug buffer patch 24868
gauge buffer field agent timeout metric error metric record host 42777
window level server schema service cache batch config status 14553
counter server timeout value thread 81406
token user counter token user patch level interval queue client token window 91750
value stream error audit session error debug timeout timeout thread role 47224
value session timeout agent handler status audit field warning cache config 46402
buffer module metric handler interval host 24450
config cache socket window user rollback query status value trace service thread 31169
table rollback update schema audit audit index thread timeout channel error value access error 11864
handler table user timeout client warning value access warning metric report update 32393
report commit retry table field client request trace role config update level port 40939
report request port gauge agent agent server metric record counter record service 74008
socket thread error cache 64623
session handler value window retry update user update buffer status 61739
queue response retry module server thread report debug service debug field record 13479
response token socket handler cache service audit config 98080
error socket cache table 96998
warning module thread error server rollback timeout token access user access 8120
client schema batch request level pool role host commit request retry role 51955
field table field window field agent patch audit gauge queue 58613
index user schema level gauge warning role role rollback cache port 8444
thread warning access socket status 77134
port pool patch host module batch audit stream token port window agent 35398
agent metric counter response patch cache rollback commit update schema 62986
role request token window pool field 50156
role debug report report table metric debug response request retry commit server request 95876
status queue thread patch metric role user service index host 9637
agent token client service counter record value update server commit cache 40274
channel port field query 97868
value role value role update pool poo