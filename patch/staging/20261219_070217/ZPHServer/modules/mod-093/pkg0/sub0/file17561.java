# file 17561 of ZPHServer
lient metric thread socket service commit error agent timeout 70877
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
record trace 