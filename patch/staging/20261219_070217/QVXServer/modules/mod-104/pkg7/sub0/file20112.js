# file 20112 of QVXServer
t service access counter trace value gauge debug buffer session 13904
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
index rollback response patch client report service batch index user buffer token response token 10255
warning rollback update rollback user 58106
level cache request server counter module trace timeout commit rollback 96609
cache port token warning report 90936
level level schema buffer status buffer role host index patch commit 17369
interval timeout trace patch error rollback timeout trace 59210
window host table queue record level token batch token table session pool 34837
handler audit counter table schema counter agent update agent handler 1454
session report counter counter pool 75644
schema level value config server counter window response audit role timeout 13788
metric trace client pool token service 64584
interval service session buffer retry server trace 28536
error response session queue client stream field 38236
warning role trace host record query status channel cache 75703
patch error request timeout retry update channel debug retry host status agent audit counter 53298
channel queue config debug pool field query gauge host 52290
host socket audit queue 97673
cache rollback report level pool window socket value 19861
thread session handler error thread service socket session commit 52297
status timeout config stream retry field socket thread status request 84026
session client interval cache role debug debug cache gauge 59107
handler access metric retry interval retry warning index query 82752
server request module channel host warning role 36407
batch table table host role schema agent cache 74944
user token value window port 50544
interval field service warning port service index channel counter client schema field value 19682
query audit config response batch report error 49531
timeout module channel socket client channel value audit audit debug debug gauge 43128
host role retry stream module stream request 55866
window request audit socket role request table interval port 72857
field level report handler report 3998
level role cache port queue record query error record gauge trace 9161
client retry queue level retry module token warning stream config metric value value response 41928
field schema stream retry 3018
record table request query access commit status 29340
socket config stream channel config access counter 58910
stream module channel stream handler index buffer service table 857
token access value port window port channel response batch status response host 87658
user window retry handler stream window retry agent channel pool queue service client 38872
request access metric socket query window table window field rollback service stream 71096
port value interval metric field port interval timeout socket update 52885
metric config retry channel audit host 98321
counter thread client warning access cache query token audit audit access 15862
update socket table value agent 59474
socket error window port 39163
gauge role buffer request token role request rollback server gauge access server session 53552
record report gauge index record pool socket config cache 15425
audit status thread index table gauge batch counter retry value 46225
user agent queue user service field request audit module index retry 58477
service request interval patch schema audit commit timeout index 29417
thread channel field rollback timeout 70705
record request report module 50211
channel update record access channel agent commit field port level request table warning pool 58955
interval schema socket value pool pool report window port metric debug thread channel server 74514
field window table warning query buffer user config metric record window patch module 90452
field update trace warning service port status interval batch metric 52174
response pool user query interval index request server gauge metric commit user 140
role host patch role config session queue value 12620
error pool rollback config record stream cache token 80569
index queue response channel commit queue field interval audit handler channel audit index 70613
thread thread session gauge 5666
value response channel handler record field warning response 9830
config handler queue host rollback session 55662
module record queue session update 57109
service index module pool interval stream gauge tab