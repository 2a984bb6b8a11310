# file 10120 of QVXAgent
t status counter service socket handler thread schema 77121
module level window report table error gauge index 87800
level user status value 28260
index index retry handler 65808
interval config server status retry interval session user schema queue gauge retry socket service 69790
counter report agent audit handler value request module stream error cache 69981
status value status role record schema handler schema timeout response access port config 51812
access config batch counter warning debug channel field access level pool batch agent 23749
status role field buffer 66699
request field session report window role request host session interval token service 86226
response response window config value 85859
rollback report patch batch 11243
table timeout trace stream 9716
gauge access value query channel window trace token commit 28882
table level interval patch patch buffer gauge 89935
metric error agent query stream session handler 59241
access audit config retry patch timeout query channel agent window handler metric 75439
metric commit record error channel interval status token stream warning 3827
audit port interval index audit interval socket error table batch 92451
gauge module access request module counter access stream user warning warning record commit thread 75822
warning access report pool debug request query token buffer 1071
module batch module warning service user trace role gauge interval debug value 99438
timeout port audit commit report client debug 96811
stream status field report server level table metric update channel schema 8015
gauge user handler role timeout record user index window 95046
table role token interval batch retry handler query 83833
channel update metric response channel cache socket 97312
pool interval client report queue batch cache token agent response 7889
host rollback counter host commit handler interval index port level interval timeout client update 84633
status response response service counter index timeout batch schema agent stream interval warning patch 73576
field user client gauge window client access update server port user debug 92005
queue timeout commit handler index 87241
pool commit value client host service handler server 81859
session query error pool timeout patch metric 50750
query service status role record window patch queue user 94706
config counter channel handler 95383
host buffer status agent window query channel pool 38883
pool interval buffer update trace role trace error retry trace server agent 78171
module cache host handler response request report error value window buffer 94231
service socket counter response record debug 35243
response token cache report stream 3573
value retry socket gauge handler role 31713
channel config counter queue patch buffer port token user 49875
debug index port gauge interval queue patch retry 31244
port commit batch batch channel thread batch level 43295
service agent report audit agent rollback gauge 51860
warning patch patch value session status query client host commit request service host report 59130
update socket port query level 54997
user rollback table batch port response handler query audit service 90143
host commit table user window debug pool port thread counter port config 3879
client thread report gauge index metric index host queue buffer thread rollback metric response 9092
agent thread report session service query port stream socket server 696
socket thread debug index commit response debug 19257
counter commit buffer debug table table user buffer request cache stream window module port 97169
commit batch thread error error 48329
record buffer role error session role 264
server thread debug field session counter audit 36039
interval config rollback interval table socket request cache 93206
client record status table commit config 40015
retry level token module 62991
debug response client service cache retry port trace channel 62478
config counter service record thread access response schema role interval 57419
trace user query buffer response thread host status 41216
query patch handler commit server client 27002
table service retry counter session record buffer 12856
channel index interval status access warning commit port 26936
buffer pool agent client response queue server user field handler table access level port 69340
server handler access user trace stream server module value host 11153
user role field role interval config batch thread user interval cache service 29146
request commit thread timeout report value schema value interval table host 64694
window client rollback role thread commit window interval session query server trace 52606
schema host request request pool module socket level access status level status config debug 85021
debug timeout query session patch session timeout trace 39280
module status cache retry cache pool 87846
field update stream user agent token 33192
buffer host counter service user rollback interval gauge patch warning 72489
patch response server client query channel index interval record report token service 42301
request stream retry handler gauge debug level 78263
commit status thread agent debug index buffer server channel socket audit request field 84243
host buffer host server warning 33652
handler warning report service access counter trace value gauge debug buffer session 13904
audit channel channel response stream field schema access user trace role config 37661
socket agent module session 2415
client thread error port handler table 54684
role patch response session interval commit audit level error table server cache config response 36412
field counter warning stream 50941
queue level record level record report agent 21722
socket socket window timeout rollback 78906
table update query session index client batch record 62784
update counter queue handler window service record audit 92613
access timeout trace counter timeout server value pool 73850
queue agent socket counter retry patch patch 42059
update role port access gauge 47203
interval response agent pool 85151
interval agent role audit agent query value interval service level trace schema module 81092
batch value retry field level gauge token 62594
record cache session response batch record debug trace service role queue session pool query 28609
audit debug interval error stream trace metric socket trace level query index report 31717
timeout value interval pool access server commit window socket user host socket access 32322
update thread audit error handler 78650
agent stream queue window window trace 18752
socket update trace warning report access service port 49217
token rollback response window channel socket gauge access field user warning table server 31534
status timeout commit timeout stream error queue session user status 8318
port warning stream counter level handler client stream 95367
user error handler user patch module access stream timeout window 64333
report server server warning rollback access buffer retry 73423
timeout level socket field update status socket 21248
batch response role config interval rollback 88226
agent service host response table response socket error trace debug 27090
server session thread user queue config retry retry error 28042
buffer queue level client audit service commit service 37677
index rollback response patch client report service batch index user buffer token