# file 7576 of QVXAgent
sion batch stream 19638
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
audit socket trace trace access window table rollback trace