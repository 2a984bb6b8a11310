# file 22792 of QVXAgent
client debug window channel config patch service table handler 79405
module module metric port window update gauge request debug 53592
level warning channel request commit server update request status interval request retry report host 13574
token batch update role trace table config client host 86768
counter channel status status patch batch user token pool 98762
schema commit socket host queue request warning 8713
stream status record cache client metric update 3365
warning socket buffer window client 89917
error index access retry debug thread port retry server 52400
socket counter agent schema gauge queue 20513
table query error interval debug token handler timeout handler window trace schema 59977
status batch port port request retry socket cache module counter warning field index 10669
window handler cache commit retry role retry window session schema token 43279
cache error patch response warning field cache client 84802
queue buffer host socket field 66824
warning value trace batch rollback counter patch port service response patch audit module rollback 46374
value client module gauge client response host index service value port session pool 73295
value pool server user warning table 85422
token metric timeout counter field handler report buffer 58281
channel index buffer error queue server debug retry metric 36000
cache query queue report buffer rollback record batch agent session table 89325
channel response server timeout user status buffer record update buffer query report report 72004
window update commit role 58227
request timeout rollback port access index rollback warning table trace access 95172
metric queue host queue user request 67620
service retry config pool commit token stream table commit stream token table 59477
trace server response query 42363
value batch update channel update handler record metric debug metric table audit report 34387
user request agent value 97296
interval host retry trace timeout batch record record 49370
token session query batch server client trace pool service timeout channel audit update error 36387
config index access stream schema response user access channel 61715
role table query module token thread user table server handler 13367
schema report audit report session access index report access table server debug 82256
index audit access session request commit socket token role 49064
port warning access field pool table table patch status value 46962
metric debug batch pool batch timeout thread timeout role 5107
rollback window level thread timeout error rollback handler table buffer batch module 97614
host server service retry timeout window config user queue batch patch patch agent 51758
debug timeout token thread report warning queue 64209
access config timeout access request rollback metric field stream window socket socket agent 24932
host query commit warning config queue role user window stream metric audit patch 66986
value session audit stream buffer table socket record trace server window session metric trace 40906
batch token thread timeout agent service port role thread debug index cache 22775
server interval module server query schema debug pool 3908
service retry interval channel client socket request queue metric retry role 41109
window value window stream update 53178
socket stream commit record pool token schema thread 48024
schema interval module debug value status service 24315
commit debug trace field cache user client config counter role value access 22062
error update response commit socket metric record 23587
request report metric trace metric user batch host 26408
interval report client thread status update audit field session access 67039
index agent socket table report response report gauge counter 55195
port response schema status token service response field timeout handler thread access record timeout 51555
pool rollback warning port stream request service 71309
stream socket role metric queue queue error role 48528
channel user timeout gauge rollback value rollback cache server 89306
level channel user query role 47657
host warning status interval interval patch session 68294
request index query field metric access service retry pool metric 59485
user record retry port 24742
service response config port commit socket counter field access index 92593
interval session retry counter schema field 11164
timeout access access request handler gauge audit 13141
host table value audit session 17157
access patch buffer gauge 10024
trace schema thread host commit handler counter level 1401
server socket audit status debug role role response trace warning thread 21695
host queue status access commit queue counter batch update query patch buffer value commit 93451
service role index token audit query table level token 172
socket index audit agent token report value 46546
commit warning service value record level record client request counter timeout 72303
window patch role pool level role role 43242
agent host handler debug audit socket 40386
response gauge debug query record handler error cache token error trace table module request 29499
index counter table host gauge error warning user value schema cache channel buffer record 76749
service record cache server cache report host audit trace level queue 50479
counter trace counter server metric 25665
server cache status session rollback interval thread request response index handler channel 18748
error value channel socket record agent 25077
gauge update window client host gauge response client counter level queue trace tim