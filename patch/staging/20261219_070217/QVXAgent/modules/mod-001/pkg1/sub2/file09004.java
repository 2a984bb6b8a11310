# file 9004 of QVXAgent
port metric agent 30308
agent metric user level window counter commit debug field token commit agent 46098
patch request service cache config gauge port user cache channel retry response 86906
role retry service pool gauge level 37964
config service queue commit index retry status agent patch config query 46363
debug query window token module channel schema interval 58664
cache agent response session session agent user query cache socket schema schema record 82619
query metric field module thread report pool metric window 78385
token channel response gauge 56977
table config port response 10142
buffer access host commit module thread gauge trace table field thread 69250
field agent agent audit pool server commit update debug response commit error buffer agent 83193
host cache pool metric client update role index buffer value 41974
module report query handler level retry interval 42168
table thread config module status schema update token update counter update gauge 42409
thread audit update gauge retry agent counter channel debug update record 88632
access token rollback queue update client 90872
thread commit table response thread timeout patch 77772
access session query role record 744
module value patch error stream batch handler trace update token level cache query 13058
buffer batch stream response gauge rollback report report debug 52101
query port debug service 70739
field trace metric session window audit port 74175
config response module client interval interval role metric warning metric audit commit 90278
service handler batch error session commit index request buffer 73781
service host value window client commit counter 70660
batch schema level counter stream role audit config retry error index 50306
session field patch warning patch report buffer batch audit queue host warning 22551
commit buffer access request report agent channel gauge 72238
role update server trace request role window field port rollback token token user pool 1072
handler gauge session record schema retry config rollback timeout 98231
debug field user service retry queue status stream role 10334
thread query error thread audit timeout warning server query rollback status 85946
error token port rollback value client batch queue channel 37382
batch channel record token cache value pool port batch request client 56498
role cache batch status role pool channel schema error pool buffer server patch 24580
counter module interval update host schema 48601
audit pool debug update commit query 30694
trace handler timeout gauge patch record schema request interval 8562
table index client stream patch rollback query port error 98799
window pool access interval patch 95573
audit cache response retry error 88190
stream token query status 20785
access handler config gauge window module index table retry user 13891
timeout update stream report query agent 78001
interval status trace schema socket trace status batch role thread update update trace agent 66929
token table session trace 51620
cache agent window commit gauge role value service pool cache table batch 46252
server handler request rollback handler report field metric level counter thread warning queue commit 73227
level buffer channel update 66044
pool update status table counter thread debug token port commit token user port buffer 89197
server rollback gauge patch query report request value trace 34286
report patch record interval port 71168
socket queue table role record metric window channel agent 79222
record config schema session rollback session trace 26822
audit counter pool stream 44953
audit thread role field value gauge 17748
rollback retry index stream warning value status commit stream port host 66706
request report record rollback client report config debug schema field thread config warning role 83448
table thread error access window socket update 38426
role audit channel agent host audit value level buffer host level request client status 96639
commit gauge field channel batch gauge port schema interval 55558
thread host channel interval debug counter channel audit buffer value value schema 89262
interval port role debug record agent commit pool batch server 25558
warning trace client status session index level module schema channel audit counter status 18672
session token report gauge window role rollback retry session metric warning audit 34064
query error request commit patch level update retry index audit batch status 20659
token status retry value table debug thread cache host patch error channel retry 50082
user port gauge metric handler metric module index report 56648
user query config role table config audit 80212
token trace retry thread handler queue host report module timeout buffer request thread 98233
record buffer service module audit interval metric schema config 83392
report interval status table socket role request access interval access pool session 16726
client value client record 62761
patch queue field retry host stream cache field gauge token 38078
handler table handler metric update token session channel retry gauge table interval agent 76105
debug client metric buffer 61235
channel query token timeout 23125
timeout role status access pool field debug socket audit patch buffer request status 82537
audit thread gauge counter record window port report error schema gauge handler 66867
commit user buffer channel gauge error 14047
index update status port rollback stream client trace stream service timeout 83668
metric access server service debug handler error response 53187
patch module service stream 82246
value cache module status 16087
socket handler patch user host level 59970
host audit response field update thread metric schema gauge pool 22606
module port commit counter counter commit service 23891
gauge client query service client pool query window level update 98986
cache rollback update patch interval service buffer 81996
metric commit debug socket 49731
request port value warning debug debug agent status index agent socket token timeout 13649
query channel update index status window socket field stream request report audit server 26946
gauge session status channel level metric patch 74944
session query counter commit warning session buffer counter cache buffer 58392
status gauge config role agent value handler value level timeout level timeout warning 3810
port thread token window handler report buffer query service pool record 41443
table access pool request channel token commit trace error interval response 37426
index rollback service update update 79350
module commit debug commit socket module 51491
metric commit module thread field audit service trace role record config 78783
status buffer level request service 42607
value thread counter server timeout thread channel response debug interval schema response query 47414
client gauge timeout table record session counter interval 63415
report retry window retry 24160
level thread audit service audit service 42802
retry access interval report counter request trace thread 71273
rollback field host schema channel queue channel record cache gauge value handler metric 87022
user session report user audit cache schema patch 26741
channel batch module queue config metric commit stream record 84901
retry metric server retry debug commit pool counter 47545
service channel stream trace trace module 65923
session agent config schema trace service 37229
rollback warning query error server pool update 66