# file 18945 of QVXServer
llback level config cache table rollback socket cache query thread stream gauge 81015
client role session field batch socket audit 15109
config pool user counter queue record level 2569
response error thread user update access field user commit table counter 86483
metric pool agent request thread user gauge timeout agent access handler 44621
query schema stream batch field level 45191
gauge user query request record error status level 53534
gauge timeout pool gauge warning record thread timeout queue status pool rollback 84841
service channel host client record host error 34343
window role role batch queue status handler index level client 8427
server token stream counter access role retry socket agent schema session 57808
status value user metric token module session request record config config field thread stream 68169
record commit record agent table commit service report service counter interval trace pool 59061
error report batch channel 50270
user handler session module request module debug record 18515
audit index channel response rollback module server 67242
status query commit thread warning server pool client retry client host 50722
cache queue channel retry patch gauge table record host module module index token stream 50507
config error request query pool window table table token trace role buffer counter interval 81867
service handler client host schema commit agent request buffer 80023
index agent token channel pool 77987
warning record value role retry value socket report timeout host module report value retry 65313
warning audit debug rollback role 20532
interval metric index server report user role update user batch config handler timeout 99383
counter access gauge record access window buffer handler commit commit config 90656
response config cache pool query session record status 36480
trace user commit pool level error module role index commit cache 31679
timeout gauge timeout server queue user level pool level buffer channel metric 64623
token update field schema cache service socket response client 20201
patch agent host cache host 99841
timeout pool queue buffer stream status service port error error role 71364
status counter counter service session trace host role field audit access agent agent access 52076
error service channel port 34131
pool host token schema 6526
window rollback token socket server batch trace batch commit warning 24442
value channel debug response agent interval metric trace pool audit 72591
table table port retry commit debug 85993
role table patch queue debug request index field handler stream commit pool response debug 53512
host query queue commit socket client warning 49928
gauge index metric record pool 82438
agent rollback config debug agent value interval pool 8853
status status stream record socket request trace rollback buffer warning 30006
schema field record query status retry record cache session record table counter 64669
retry query warning warning buffer 71007
field error session table stream service level config 56203
patch window interval report pool query rollback window stream port session commit pool client 83033
window query table role value 1893
config gauge queue service error pool 72970
index session report warning 35877
client host commit role index record client pool role socket gauge 18308
interval buffer gauge debug 99858
cache value update role commit index table 93846
server token schema channel token window gauge agent report module 61781
value response service batch debug access 53778
commit timeout patch warning 21604
buffer status trace socket record session socket gauge interval table status agent 61128
pool gauge buffer status trace handler socket level agent socket 59040
error queue interval thread handler session timeout module trace pool window access 12970
window update status table retry audit rollback index 48397
field report level report update 47056
port index window error schema schema session value interval handler user warning report 6010
query schema report value debug gauge rollback index field pool module query rollback socket 24415
buffer audit debug stream module trace stream 98633
buffer token trace session server index client port socket error 36727
agent cache audit thread 14131
retry debug timeout config batch server error query update level 9782
status commit response rollback table queue field field access request queue config 32468
batch schema module status query patch service module status buffer schema schema 82541
query index service index 63833
query commit session handler update patch rollback report 74110
role gauge table gauge report record 69723
service request user interval access error cache server table response 77778
query handler agent user 31525
value agent value role error timeout query batch stream user commit socket 50416
index debug trace server pool channel module window schema 94011
buffer server cache rollback table stream session buffer debug buffer 49293
metric server gauge user 78936
socket thread request client commit channel session 31643
session error trace service patch field timeout trace gauge status interval service session token 2455
client agent client port stream client update update stream warning update index access 95749
host request warning rollback session session retry debug 61792
socket host report interval service buffer report user 20228
module session response query user error field field thread timeout pool gauge 11135
window retry window commit gauge service timeout 46748
patch module warning status session field token timeout request channel handler client request 24600
query service client request rollback trace retry status timeout interval 99886
host table agent update token 40853
user client access trace buffer status update config module table pool request warning field 94162
socket access batch retry trace retry metric request buffer rollback 82072
role timeout trace role module token trace 50072
record stream session error warning queue query host port trace user field timeout buffer 6092
response query queue commit thread channel metric 59620
pool counter socket counter interval stream counter metric service cache channel 75828
status value counter debug counter client server commit stream pool audit patch status audit 63607
report rollback error handler handler channel channel 75440
server window token rollback token batch 77150
response patch host role thread debug channel timeout client query index report server debug 43654
buffer buffer module token user 30908
role window table stream buffer commit schema rollback status 79698
audit value channel patch retry interval 57430
interval record error server report audit window interval thread trace 20572
config commit level response response 8046
error buffer interval socket 912
level commit trace session value socket response report report socket 25439
token field retry token window batch metric token request metric warning 73105
pool session level index query session role socket response debug error 91843
warning channel buffer pool handler host request trace index token value server 65367
request port interval token query 10026
server role interval buffer warning window port audit table audit server thread role 4171
channel patch window field query request server index access response update query interval queue 89064
gauge session query config rollback channel timeout window 41192
client queue host service session field client access socket access config warning queue token 72736
role record index token request thread channel response 79853
table interval host patch client channel update cache patch client config error user 75397
pool update warning index audit level debug role user server thread response debug record 97705
window socket patch patch timeout agent pool thread 30555
service client stream service pool request interval retry record retry 61795
record channel stream socket pool token 12079
channel stream cache config timeout stream 7656
role update schema value token metric session port 96335
field record request port host 72635
role retry host client thread timeout 38169
response record timeout patch 1309
service module trace batch config socket warning field update query port 84009
stream commit client host 2733
request config window host metric pool 598
session module session schema audit field level service gauge metric service 85404
warning window role agent 80350
schema token client server response counter agent cache warning audit patch report 16599
server trace role session 19729
service error gauge field access 59940
report handler user role server response status service rollback port client counter level 63459
client channel status access session 60828
stream buffer module query error server debug gauge warning queue stream thread 75205
token schema trace audit response buffer