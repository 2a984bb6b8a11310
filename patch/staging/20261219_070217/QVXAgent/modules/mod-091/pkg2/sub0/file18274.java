# file 18274 of QVXAgent
r level token handler trace 77863
interval counter client schema thread metric record update service update record service update 37466
update config query pool request 61763
thread agent record status agent 30894
trace host pool record response access request trace audit access commit 27818
status channel token server index debug schema pool record access 18827
interval client metric schema timeout metric token schema patch warning cache field audit 40279
config debug counter thread batch table role warning server 96752
buffer socket module stream table access 87970
token buffer user error socket stream timeout metric query handler host handler port gauge 24256
level rollback debug error request status module value buffer retry counter pool 33801
field socket update audit 93092
batch pool buffer client role field status error warning 38452
audit table report request user patch trace debug 78087
batch index request patch buffer channel response 30562
status debug window service port field error request response index 20403
retry session request counter module thread metric audit agent buffer session trace access batch 94111
value request request status port trace timeout timeout channel 44135
batch trace table timeout status gauge batch queue 1967
interval session status level module agent level module debug interval stream update 93773
channel counter audit query window error config timeout table 43102
update socket update pool index update access batch request buffer session channel user 4320
socket report patch batch record record access session service interval batch access metric buffer 89596
queue value status response error gauge client timeout interval buffer response query 12620
client interval batch thread pool client query server service agent level socket debug 47253
socket status update token request agent gauge client debug window 78251
buffer retry queue thread query audit module schema session agent rollback channel commit index 72146
interval field response trace token client channel port record debug 60259
access config agent request record 15144
debug host retry record error audit commit response batch 2858
report role service response patch error status counter metric gauge 88987
config batch cache client request config value config level patch record record handler 77650
module module audit index value interval client 13292
request trace counter response warning field access table table level socket role port response 38240
record trace agent pool server response report buffer table thread role retry trace queue 33329
session user role client 51494
user index patch update role error stream port stream module interval retry 91178
channel socket report commit server batch report 16593
counter index audit metric client metric report patch index stream service 89773
access counter patch update 22045
commit commit index access cache index 41018
value request config token role schema response module server channel response port audit 52140
handler level patch token warning module module cache patch role 26983
table port buffer interval stream report gauge patch 47211
rollback buffer client stream pool 19584
table commit metric service debug access 5906
access warning rollback schema patch batch field level response update port channel token record 98562
metric update audit rollback 61196
role client port buffer response counter rollback stream module module module interval service 44976
metric counter index cache status 21168
queue warning schema batch session response index user level client interval host client 44588
token service config agent rollback commit window host 75585
audit report gauge table window response socket cache error token 97988
pool stream host level 98448
update value schema batch host module counter channel commit module 20618
stream gauge value patch field host debug field buffer response update 97402
handler field counter session stream queue server queue interval update index queue metric config 35962
schema index query session access warning index counter record token 74157
update config report response 77444
token agent commit table server query service response channel channel warning channel module host 705
trace stream client record batch 61990
report server metric commit error retry handler server report batch table server timeout 64776
field handler pool buffer retry rollback level channel trace 12139
socket value request audit audit role channel host error access config session 44477
status module user cache retry request service server stream 17400
module server status queue cache token 28257
query agent report schema update host stream module channel schema port 60815
thread window gauge client gauge metric error port level server channel module audit 17539
status user value query timeout gauge level rollback port error cache buffer patch module 25066
debug access query level buffer access status service retry thread cache 28844
index timeout rollback update field host agent batch schema response commit field 97447
audit table pool buffer rollback index channel 73823
value window schema socket record response value host 31447
handler access response response status client session host record thread 3411
audit token host window record metric agent socket index socket handler gauge client 5903
table metric cache interval timeout 15091
timeout update value query warning window agent client record audit warning 8077
host client client level token batch query user stream metric buffer batch timeout handler 27060
interval role counter module port handler request buffer counter report 84768
service handler debug update 53000
token metric thread queue patch role port audit patch patch user counter warning config 5531
error host user interval query patch response update patch buffer schema service module 70836
user module cache field client debug window channel config patch service table handler 79405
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
access 