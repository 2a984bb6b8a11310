# file 15998 of ZPHServer
ck index field pool module query rollback socket 24415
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
window socket patch patch timeout agent