# file 11702 of ZPHServer
 buffer handler update trace warning interval audit window 86291
schema gauge schema role table handler error debug 98150
port timeout timeout role index patch 27034
audit index status user queue 14945
interval table service batch user cache timeout role token handler 71998
client stream request trace query status query queue 50835
stream config index channel 4038
timeout warning client user field query interval request warning service thread handler queue session 26253
trace status table counter role batch rollback server retry level pool counter 3515
stream schema service role warning counter gauge gauge 34163
audit batch batch agent 91350
value error buffer config port 10083
service client access patch queue module rollback pool interval 15760
client session access cache commit 15244
window update user service field 42659
config pool update status metric table index 9149
thread service value response request queue response status access audit update metric 16206
error token error access token value channel client user schema retry cache update 41462
trace debug buffer audit window table field report level retry 92194
warning socket query index role update record 474
retry server query cache commit report 33767
timeout level gauge module client retry error 14198
warning error access counter token warning queue value gauge retry token 86743
field socket record pool server debug debug status field queue 33574
gauge patch debug server channel metric metric window update stream thread host 8494
level window interval metric update report host field module timeout gauge 65645
report error access update report handler rollback 48887
buffer error response interval thread 79138
queue interval batch request debug port error client 95372
thread token status thread warning index thread metric module patch client stream config 45849
request commit retry value window index module warning 70107
table host session field access value user 2585
value counter thread request query query response value interval 65167
metric schema pool metric buffer level config interval 90409
host gauge table patch user value timeout client token queue warning 94894
port service role stream service pool token stream server 8844
pool module thread service pool level field warning 11341
value config service status 94977
query status token index thread interval thread handler stream retry warning level 71528
counter audit window update user request report table socket service role config session gauge 13454
module server value client port record debug rollback queue gauge thread user host 1042
token module index field port access status stream error retry interval retry 73810
batch server table role error agent metric query 19969
level thread counter thread metric module cache window user queue 20922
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
upd