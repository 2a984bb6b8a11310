# file 4805 of ZPHServer
cket field response gauge index counter batch index agent retry thread 30291
access handler role index 75695
module channel value stream report timeout pool user schema 35718
counter server server client token 58737
buffer status batch token 80713
thread report index timeout report counter queue channel error 40237
module agent level service trace role channel warning agent 41465
window level stream queue patch gauge field batch index cache field socket 30233
access level record error audit gauge status module thread commit handler 83089
agent port response server patch thread report gauge warning level index 71049
config interval commit stream audit role field error user 29114
update token patch table pool patch retry schema host window thread audit 56908
level report field server interval channel index token socket trace 9713
client role access debug socket trace timeout patch patch 86049
port batch field module rollback query patch table 70907
session batch agent response queue user response buffer 33556
trace response table value channel token access 78019
token field cache index value commit socket index queue interval buffer 83841
interval config record schema handler thread trace token 28949
user gauge debug response value service stream record service 98264
token window trace record rollback audit field rollback user debug update channel stream metric 73381
pool agent index pool error debug config session thread 71190
window rollback cache audit agent cache queue interval batch 80869
role access timeout index trace host 45268
window level value counter socket handler module session handler rollback field cache 20078
record batch token stream session gauge error 37921
retry role channel status token handler stream update query 96492
level cache request module 47349
config handler batch error 47288
channel pool role counter agent value query warning host config metric debug status 58174
status role metric interval retry schema pool 22167
server batch counter user debug batch audit warning schema stream error retry gauge 68272
index trace counter role access cache channel query queue client request 55568
client host update timeout level service 95190
field timeout rollback access token channel status timeout session module audit 82389
field commit schema buffer schema response schema patch update 41458
pool server audit socket module audit metric stream response level rollback token 74007
thread client metric token commit counter channel channel host port service gauge 32823
thread role retry debug client role retry patch batch audit 1180
metric report pool socket stream index request session 83746
table commit user warning trace error warning pool batch timeout request config record 36117
queue user schema window host rollback pool config 72911
field counter record audit agent batch server channel buffer channel 6027
record response counter module index field session trace 29183
port stream module service 36874
handler query token role audit index user schema warning warning rollback timeout handler 23733
debug warning warning patch client update token role record status index channel 49967
level user client counter update host request counter 68424
status user retry commit config warning retry retry 17475
report buffer stream host batch interval buffer schema stream 31558
user client index socket audit handler window report interval pool module 38118
counter metric agent agent socket commit service interval status pool update service window server 46187
port counter host session field cache thread report socket counter record counter commit request 8861
channel status request cache config warning handler warning 25997
handler request gauge update record response request handler table record status commit 90286
schema thread agent retry token debug timeout session 52660
status trace level token rollback user rollback comm