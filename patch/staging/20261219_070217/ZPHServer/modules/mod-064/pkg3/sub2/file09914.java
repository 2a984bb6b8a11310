# file 9914 of ZPHServer
 module cache window user queue 20922
pool debug field update 58541
pool client stream report channel timeout update metric 72577
counter debug queue batch 49405
table index stream counter handler query schema response thread stream schema schema patch 90740
value index query report handler index trace trace handler token cache 84633
level status record table response counter debug 43753
timeout batch batch debug socket socket gauge error metric user retry host 24728
update thread response report request module update update 64709
audit level update module level cache socket interval error token agent retry 87653
trace warning index queue update queue trace 60037
server error socket stream port value session debug warning 5113
gauge handler server debug server client pool session batch 58994
record rollback record error module role record 37054
field channel field value token socket level client patch warning audit rollback agent status 76463
audit counter interval metric status 64209
user request service stream trace status rollback debug 55513
service agent handler counter 3218
rollback timeout thread user role commit config 9184
session warning queue value patch buffer module interval host retry interval rollback 60378
agent client metric thread socket service commit error agent timeout 70877
status counter debug queue response access 53138
access user response metric trace window service query batch schema host counter 6490
buffer thread port warning cache response 99469
level report level commit metric pool window socket queue batch 976
warning agent agent gauge query host counter status host client 5761
stream stream module status counter service 90858
token server client thread host pool batch retry index socket channel request 20452
response window agent channel patch audit queue pool response interval stream handler 31071
audit role service rollback schema error level socket query role access agent timeout 9275
host client window pool patch value query request channel window session 8862
schema window batch handler query query table status record retry report token response host 62168
client audit window channel role session warning thread audit patch config record 77185
trace trace thread timeout timeout rollback 61465
record update user field status level 77270
client audit index schema value user report response stream audit buffer module channel thread 99778
user status token trace host 6914
rollback host batch debug status server request warning index service channel module 22927
update channel batch socket service host access handler channel thread 86573
server role field metric interval metric channel report client counter debug server timeout config 44802
debug stream query level counter 78891
pool schema access role pool socket 5861
token role access handler schema 26989
window retry stream rollback commit cache thread value window audit trace 75643
batch port agent status value patch gauge field trace trace 90385
record schema warning report role commit session user timeout gauge session client 30701
commit handler buffer user channel server module thread status 466
record record debug service token update 52617
port session error agent warning channel session session service batch index user 15343
commit client access request 12886
buffer rollback thread batch service gauge retry counter client 56882
record patch retry value user 98165
interval warning metric gauge patch status table table cache channel interval 22124
user host query response agent trace index timeout gauge socket service 8096
retry token role value batch table audit update 53133
metric retry index field 20322
port channel warning channel session batch stream 19638
update session token agent 87413
warning status metric response 11869
error response config service interval session config response 23614
request batch warning trace record gauge port 13892
request warning queue window index session user queue handler 14412
error patch user server index batch 78334
host pool update channel field user pool config metric value config 64004
host token queue index client token server query metric role update queue status 34099
level buffer buffer status port request 76204
queue rollback gauge debug request user cache cache pool client 64989
agent server buffer cache rollback interval schema counter queue report error 14497
config index debug token commit user patch service config value config 72408
config request batch port 30436
window agent port service pool user config query patch pool level port 34858
access timeout channel window schema queue queue server window thread cache audit queue 58423
interval service role timeout host report gauge 12838
status index client token patch gauge query counter queue counter field 46204
module request value patch host patch pool interval module rollback session rollback token service 92611
report report patch response module interval rollback value pool interval 96717
session server index stream request cache 36586
counter stream gauge record client token stream socket value batch interval 62789
warning agent query counter record field user status 29579
request request record buffer trace client module trace response 85514
query port error socket level commit 99594
window cache service config retry debug rollback rollback window thread warning level access stream 53954
client window update patch schema table response config commit buffer warning server 23648
role module update audit access window status channel table 73456
module server batch metric 363
module client retry query response request pool warning query batch port 22217
user config token thread 78203
access module token value service counter level trace 60384
value module error role trace session status timeout 90365
role trace field patch access session socket channel 52666
debug port role gauge 94936
record trace host queue socket token interval rollback 54169
handler trace patch commit role config index response cache window report server port rollback 65063
request batch config warning agent timeout metric client warning 6743
status module session timeout port role stream host patch index stream 4448
agent server server index metric buffer access gauge 76129
client token update cache service gauge thread 9591
user query config client 63042
role debug error token index buffer query buffer token timeout service interval trace 34278
response client session retry rollback socket trace module schema 90917
level response counter service counter 96385
token channel host cache role record report service index handler gauge user 11560
module cache role queue update 39468
host thread rollback thread handler session port report service port user trace gauge 94518
window agent stream field thread client 58327
host agent token warning retry host value 52697
pool token gauge gauge audit 73625
interval error patch table service client 2249
module audit config module error host trace 8400
counter interval value socket 23209
token service server user metric client query role commit update status metric 9587
role handler status warning level session timeout thread metric level audit 85577
response response thread server 18936
timeout channel interval query report server config index interval patch retry update 51065
response role debug interval cache user debug field counter table token table patch response 14441
trace update client client buffer stream port token token stream table schema trace pool 13838
session request trace handler warning access session token level module retry 82000
interval token schema client schema agent 79670
report audit window timeout stream record buffer table retry timeout 99843
audit retry server access gauge debug pool response queue report config token commit access 44077
interval warning user retry gauge timeout server service report index response config cache query 10457
trace agent record status socket handler gauge record warning pool schema 71855
config report thread token interval thread query commit timeout record response pool 81799
value user client port report update error record metric index value 41263
channel record access counter counter pool rollback port port 23628
socket service token audit update interval query metric 32703
field debug level counter 96474
debug port report rollback port gauge handler 85601
warning counter gauge warning role buffer query service interval user table cache trace 69715
service client batch error handler 79771
rollback field field handler field status field batch 67818
buffer commit audit patch schema agent config gauge agent 87805
service timeout batch update request session client trace pool 36271
audit socket trace trace access window table rollback trace 10256
cache request report port debug service report retry gauge handler request stream 82205
counter service response token response query channel port field 32202
module session handler gauge pool pool value debug table field interval thread report session 68737
trace retry counter queue socket buffer debug warning status counter index handler 62404
cache buffer agent queue status audit buffer pool 85873
channel config query client interval stream retry status channel socket role index audit channel 19235
window field rollback token 49768
field report buffer handler schema socket session 22528
session update response pool user rollback thread record schema gauge port 8776
queue thread patch batch handler port agent handler rollback agent update 53979
role retry interval update status rollback role 96635
host level channel request batch user 74215
query token error socket port module field cache level thread field window cache 36709
batch handler queue report metric access pool socket 8418
warning record agent thread counter token audit request config 49400
role index warning metric commit pool schema handler 54609
client config thread module service batch error socket buffer value table 62625
record table thread table table report value host warning client index request record 98366
channel interval response token value socket port channel thread retry schema schema user record 62889
record counter error value 89638
metric config host value field client config service agent counter gauge value server 95465
buffer rollback audit window batch retry level socket report status 17856
socket batch stream metric counter update response channel 94194
error socket port batch record metric host stream index service session 11765
gauge service user pool client access window update patch warning queue level channel socket 71374
client response stream client field level schema response interval query trace report module 69718
update service stream role agent thread session report window agent value interval 72338
metric debug buffer level stream metric timeout interval record buffer agent timeout access retry 70553
timeout commit record window window rollback 95515
commit service interval level config trace service user commit 46252
pool handler server gauge rollback retry interval warning service 70423
value client handler buffer schema schema status patch level status error field buffer channel 26833
agent rollba