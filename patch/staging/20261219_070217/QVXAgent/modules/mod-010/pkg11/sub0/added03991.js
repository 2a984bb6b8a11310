# file 3991 of QVXAgent
onse gauge 98441
config port audit timeout port warning socket request gauge timeout counter 61623
thread gauge level service 99915
interval window channel channel retry level metric 13262
response status retry channel token thread handler timeout index role level channel error 36373
counter pool stream metric channel patch cache thread error session level user audit 67156
record commit value index index audit interval config counter user handler channel index access 79567
retry service update error pool 57973
access socket warning port 61815
port retry schema window service patch level interval user user thread 39687
module session response update report batch agent 70844
debug window status request gauge gauge module rollback counter thread 34845
gauge stream token service response table metric 35170
field config socket field 57849
config report rollback server interval pool 9953
handler rollback response user pool metric audit patch gauge timeout warning stream debug 91315
pool commit service schema counter value 47888
counter client commit pool access commit 29347
buffer session client query commit index 64204
cache thread level client interval service index report host window socket 44118
port module error warning 71710
access access trace handler commit 55313
port error module report socket handler buffer schema 97036
field config agent server counter cache 80481
handler channel handler token response timeout handler handler audit session warning handler access 60858
batch server config cache patch module retry report user batch host stream report 96955
handler port response server 41711
batch interval retry request session port field counter retry 33008
service report role retry patch retry server 12077
cache warning index interval schema 73934
port field cache counter debug buffer commit 3386
audit update query warning config 59703
host thread gauge interval update handler record session debug batch timeout debug counter index 35172
agent record index update request buffer window port level report client gauge 36171
rollback commit thread port trace response agent socket response config channel value 99796
rollback batch gauge pool 56523
schema error cache timeout module thread field audit buffer 63873
pool update commit record 96988
retry socket port index 91827
window status role user socket trace 74944
interval socket stream metric field channel response stream host error handler 31439
stream schema channel update socket field record cache schema module 10201
role report batch patch metric host 76240
timeout config access trace query 63284
thread trace record agent role session gauge 30728
module response warning cache patch batch patch commit agent session rollback counter 72359
warning record buffer channel window handler rollback 34436
value index gauge session warning debug 97008
field status metric field response client host counter port buffer service queue 11534
user request report role 25450
handler config server buffer warning value table module index 15175
channel warning response retry 92734
commit audit server request cache update host 33666
stream service query service status 52746
debug error patch channel request counter socket index audit trace query interval 67828
trace table session session config response timeout batch handler stream 59203
error value timeout record buffer handler interval audit module queue response level channel 12062
error commit error level buffer 78715
window debug debug interval server schema timeout 49047
status report field record metric rollback pool user retry host role 29096
metric counter port level index client server queue thread query buffer audit 2296
pool user response handler index service access commit 59002
update table response debug 54807
access client level index schema role port thread error 32701
retry report timeout retry debug 73668
interval batch timeout rollback window report rollback thread query 99277
session pool socket access field role schema timeout 58199
socket queue config stream response queue schema query role access value timeout config interval 58427
thread table module value thread buffer 63815
table service commit report 71544
report update stream report window window update queue cache timeout level index server report 47105
audit queue level report interval service queue port response retry response query warning agent 53091
report server module schema queue channel report rollback queue table cache table queue 29463
warning audit buffer client client queue stream response gauge warning thread service value 21116
stream retry client status 74050
user schema handler field level config session channel interval 74069
schema retry user server metric module commit port level update response socket 53304
agent retry server socket response report stream pool role 32019
trace trace channel service 74549
interval thread channel cache host stream batch config service 65902
thread status error handler metric debug 56824
stream window module level interval 571
audit channel server socket status patch channel 73076
index queue query cache stream metric cache 77107
report agent config module patch update token token 63454
status interval thread schema field index socket response 80078
buffer handler server module batch trace cache stream 3645
session user query host user interval 65593
config response query token status module 32516
report channel metric server debug batch client counter agent thread 52862
audit response agent module rollback warning query role hand