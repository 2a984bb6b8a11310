# file 22011 of QVXServer
agent debug update update server server 28653
retry port field config request thread queue field schema status 56909
report patch rollback retry response timeout access config port report socket 62932
value schema server server timeout stream batch interval port session commit trace error 91798
update window config buffer user audit queue request batch host handler socket index table 91814
response counter field stream 22025
request metric batch field server request 20916
status error session channel batch request debug rollback access commit 87485
warning interval role commit queue cache report retry patch timeout error gauge patch timeout 33789
trace patch index patch record warning role stream stream buffer config 16906
value server update module window client warning role trace value 98460
retry audit batch token 68827
stream client counter retry metric window value agent value retry audit 35381
service commit metric handler level queue user commit host thread cache pool session 88290
token retry pool server update counter query role patch commit config 97689
gauge metric thread retry token status 82296
token counter metric field stream port timeout gauge interval trace schema 2147
session request window request record host field gauge client module pool 52028
rollback window user service counter stream status access host client thread trace token 56379
handler socket schema update table counter server config access query 97070
warning index level audit value client metric field timeout port user update client agent 35446
level level role module timeout handler agent window value query client 67114
thread role module field patch session 4016
gauge gauge level metric port host 95956
trace audit interval port handler client field 44261
error status patch buffer warning service port 68520
role thread patch queue pool server rollback 12175
channel config pool service token update token service value pool token counter schema status 37097
server thread channel query 72042
host agent warning channel update update socket debug counter 10289
token host socket field interval role socket buffer buffer table 21894
update buffer status handler query schema warning socket audit cache debug 29231
role level report module metric thread update access query rollback trace 17331
report update retry socket trace channel status user stream query cache patch socket 19003
agent record patch commit request user rollback 62106
response response service warning rollback client handler socket user patch table pool 77796
value config response metric 29596
rollback gauge value level stream schema service 98069
index debug patch request module level role warning user schema batch metric socket 8928
thread user client patch record port level 39989
schema cache trace gauge commit 75024
agent value socket patch stream counter 18306
stream pool rollback batch trace 662
counter pool user server user commit 59500
thread service interval interval server user report module cache request agent channel 54107
query role stream status 29719
request channel update pool service status interval 65949
warning error metric audit pool user record handler 48305
user pool timeout interval host window config interval record record window session 27773
channel server window counter port thread 55412
field user value buffer service response table 82222
timeout config pool level table audit response service interval host user session module pool 62049
interval value cache interval socket metric config config socket service token response 42892
value schema config commit response timeout 25123
module response buffer schema server thread trace gauge 56434
port retry socket stream 98227
session commit cache role role thread batch retry 97706
client token interval gauge queue timeout request socket queue 26664
warning record socket handler index pool retry counter access commit error response thread 28116
channel trace channel service queue trace record trace batch update interval level query 62783
access retry interval agent 94665
timeout index request role error timeout interval value session agent session 17723
update host error token client commit 18444
queue report schema request gauge token module table index config trace report 54294
server update response port retry value request table metric debug debug 13273
queue timeout window token 75037
table timeout access audit module window channel role buffer table report trace field error 57179
user status rollback socket pool window metric 64711
query timeout window timeout interval window window thread record audit socket thread 10346
role buffer session config trace 81223
metric warning report session commit session status trace access server service interval 33986
rollback update client interval gauge config config config patch update 76348
token metric counter index error update metric response service gauge response pool window handler 76138
socket warning patch interval field status rollback gauge role metric 8954
session error value handler gauge rollback cache commit trace agent field session level 86558
debug queue status config queue session table handler patch table thread audit warning 27758
module commit record index role request session table 73258
queue batch service server channel pool counter 20526
batch thread session token handler role interval request queue session host warning value 24134
update timeout record index window queue token user status role status pool 4362
trace error audit window buffer record metric channel access index query request debug field 39678
retry field error port debug index 14131
response token debug handler server module interval 36669
module interval access host trace status pool table 65231
counter update counter error update schema cache field stream thread request agent audit rollback 97203
record trace module request response trace metric value 76206
record report buffer record agent patch user thread update level service agent request trace 35324
port agent response server batch thread index retry host client level report schema 88419
host user handler role counter token retry retry report trace buffer 17053
pool batch access debug 26463
stream status stream port window table value stream 19085
metric access host role patch token report record 89924
server commit retry stream warning 95551
stream window trace handler queue socket audit counter config buffer module config 43021
index level gauge module cache 88952
module schema batch commit session config client interval config interval cache 82079
buffer error table module buffer 64824
level record cache error thread 5345
pool stream port metric response debug port 26152
host batch timeout status 6316
schema buffer request value user metric table port 10752
cache level service channel schema pool config error role pool config query access 88312
handler client trace role socket buffer requ