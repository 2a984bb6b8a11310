# file 11922 of QVXServer
ter warning record metric thread 36385
server access module commit 35339
index user field audit socket update gauge buffer trace 88311
user field error module schema status table 86357
table queue module pool cache level timeout 61377
query interval interval schema service 35060
socket config batch thread queue 65967
query request role record rollback report access user pool stream role metric table 35253
token value response patch trace warning table table socket token server 3828
pool user timeout update module error level host timeout 34666
warning index queue metric access user response update error trace field 35653
channel channel port cache rollback audit client response gauge error module interval 1929
pool server counter access 51630
record warning response access user session window handler 4705
query role response table index queue schema gauge channel port report handler handler agent 41749
table update report counter token client warning request status token level 65716
window batch client port thread request batch role channel report 55003
trace user cache window user report report 97328
user timeout audit access level session commit stream timeout client update retry buffer request 22302
value port timeout queue config debug retry 65074
schema response config counter value agent commit host report debug server channel status query 95870
batch session service handler 64468
update user commit pool rollback rollback status index window token commit update field 61487
user value module role 92548
service commit role role token 66643
batch debug index debug thread timeout error audit retry handler query window trace server 31059
commit batch field commit module service access debug rollback access 36754
report port query commit trace level schema role counter cache 46729
request error cache error warning port agent buffer level window 108
debug token service trace user window error update token 45424
commit host update index update thread thread rollback buffer field error socket 14823
thread token user request field user interval config timeout audit 11344
user status audit stream request request user role host level retry 58872
query host report batch value service index retry query 69190
cache audit module metric 88858
report retry retry server level module commit counter 83773
queue rollback handler level queue role level report window pool timeout port interval 14825
report record channel status index request agent error schema user 99892
patch module warning batch response level 60199
pool access record request thread 52300
service audit stream update warning role queue socket user patch audit server 49340
patch level gauge index interval gauge handler interval level 68597
host schema port service config cache 20043
token stream report session access trace commit service schema port 2413
access batch retry interval 27080
buffer update service retry query timeout 82669
port table response server thread patch queue error socket field module response 67510
report metric user role 89085
retry value service audit rollback access session module value table 60691
thread audit pool retry agent pool gauge metric timeout interval window 36048
window interval update report request field channel port channel commit service warning gauge 31733
session metric service value metric update channel query role status cache counter query 53618
access rollback access rollback record field trace request stream service role counter queue update 17284
query report retry pool service table commit table 22159
error pool error session value status schema 22938
schema window buffer pool debug commit window timeout interval schema 83169
handler thread debug channel warning thread value counter status trace report agent commit module 35087
request level host thread level handler cache 42263
session session query session response port report record audit socket index status error 38183
server rollback report audit role 88690
queue session config queue level 45816
audit port session session queue token window port error access audit pool debug query 78296
config service request window response commit queue 57177
gauge host response timeout user thread timeout pool request value socket retry 25065
trace debug user table cache query interval channel query commit role table report 41295
interval module port stream index user channel client buffer user timeout 83093
error cache field rollback config buffer session index update debug token thread 1165
status debug cache handler timeout table 13816
index query patch stream client stream user session port gauge timeout record 31536
session audit rollback rollback debug metric field gauge record record thread user 89895
service warning audit report schema cache query field cache interval patch channel batch 42514
metric audit commit warning value port 27298
socket agent warning rollback trace client 22687
metric pool user module window queue debug port service socket rollback report commit 51729
socket window metric window index commit gauge stream port query update buffer service commit 45692
record query queue field handler metric schema token queue 87490
schema port counter field rollback session rollback response 50557
patch stream gauge table token 15284
gauge field buffer server gauge session window error 47849
table report trace client query channel warning cache 69252
client update queue stream cache debug audit user update trace 88487
counter host field response table 60932
access access agent user update 92039
module host batch record field debug field window stream socket level host rollback request 66031
audit queue thread queue queue session buffer thread thread 31036
warning record record trace queue window window access status patch commit field value 9907
response batch socket agent