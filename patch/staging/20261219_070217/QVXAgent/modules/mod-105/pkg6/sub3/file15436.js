# file 15436 of QVXAgent
ch audit rollback service audit stream token pool response 47126
status query batch patch warning 33001
cache request audit config query 83594
metric server host pool field queue buffer window host module queue timeout 1327
host patch rollback debug socket audit query service debug table window agent channel update 29882
session channel thread patch error agent 49302
update audit thread value gauge level port access commit update index metric 51799
response value config value request 27854
agent warning update request report buffer role server report user gauge module debug 86411
window record field thread gauge port error channel rollback table report 23147
batch debug thread patch table commit 76630
rollback patch rollback patch debug interval value agent client interval config 20278
session status rollback patch cache access query value channel socket window 54893
query timeout schema gauge 92111
audit debug interval interval field trace query session report window record stream session cache 70117
warning debug module counter channel cache value server buffer thread 409
host config socket role debug stream value metric batch 51971
user gauge request port field report metric queue field window batch update cache 79692
queue update gauge config queue metric config 26610
user warning interval session token 87988
batch retry value user status client port field patch host index 46701
client channel handler socket token client 83718
debug handler batch client socket debug error pool pool audit host 66525
interval cache retry client handler warning update channel 63708
session user rollback thread thread warning record socket session retry update 42597
counter agent cache server patch error index request thread patch trace user host 90688
stream counter patch config port status 13354
patch channel index client query buffer module host pool schema 77723
interval channel retry config retry table host response server commit patch status record 9007
interval server trace retry status agent update socket level debug 83468
service agent config index client 14693
report pool record metric rollback record port interval session port agent port 82569
warning field response response schema record audit warning patch 50713
index pool value window batch audit port record timeout gauge service table service gauge 86180
patch debug commit config buffer record metric window socket handler stream buffer client 48339
report cache server value rollback handler counter commit client queue session interval 784
stream retry batch service window queue pool schema timeout commit debug 9103
counter warning buffer table value rollback warning 69705
error field user table level schema stream record config 49751
value cache table queue status field buffer config server handler table request 33387
audit patch config stream report 77111
query token gauge client config session buffer interval query 24404
pool schema server debug rollback error agent role audit buffer request token commit 88772
patch host pool buffer report session gauge handler client 72213
error level record server channel 84117
channel debug cache counter role response report timeout index 16252
audit handler stream session 44508
interval port role token queue counter error queue status interval agent 91265
interval access queue timeout batch query interval 3128
session channel buffer user field 27845
pool server interval rollback field value batch value socket status window record port 75570
index config host handler status commit request session 75433
level record value audit counter level agent 10506
request stream window role commit server 29980
debug batch host service config retry access table 82436
channel level update stream patch access client table client audit 5053
retry token stream audit config request patch gauge counter token 84587
buffer stream host audit server rollback session queue report pool socket 26724
access patch port retry role service port metric schema 84153
patch gauge record metric 77455
record error value stream config 25739
debug schema commit metric request report request session 25119
access field agent session 73737
client metric rollback module token token queue metric token response timeout pool rollback 23203
retry service level update access timeout retry 97621
query level batch index batch query response audit stream config record client config 84565
cache role update record query config service level error cache 80910
queue gauge agent session 69326
host channel role interval record counter buffer buffer handler status status 13219
channel table channel retry client token session response thread user 12023
debug queue handler request warning 11086
socket interval host warning gauge counter request patch client report level window field update 74512
role value status timeout cache buffer report level module host trace 51494
timeout queue report metric client warning level update service response patch 74108
commit rollback port response module timeout window table handler table update response response 90931
cache session level session response error host debug queue host channel counter token batch 3297
retry timeout pool commit token window agent request warning config buffer 88765
role commit socket index report 861
metric channel response debug agent record warning config timeout channel 5070
module record level role host metric gauge token stream host rollback batch 30081
metric metric client stream interval thread server channel rollback table 76566
pool metric host gauge client token port window 95361
query trace host query counter schema 50682
status response stream window status stream gauge host cache index host window stream counter 54093
buffer level user level warning 61262
schema warning value queue audit channel 32379
user field report response 94668
batch pool record stream field thread role report server port level agent debug 17896
metric error retry buffer 56357
timeout token debug warning report access buffer debug thread record service 86436
pool schema session field socket level debug host socket 66770
user trace level error audit table pool 4131
handler interval retry role port cache access role access 33411
thread client patch query user token client config request rollback counter socket agent 49722
counter metric status server buffer audit 94501
thread queue response patch token 1296
schema handler record request record 21605
query table cache update agent error agent 18
access server buffer config thread 76971
module server queue audit commit stream agent port update role user level level 74519
patch pool access pool record client field socket metric request port cache session retry 57081
table token handler cache warning role 61656
schema channel debug cache role update server query trace buffer config client table 53498
batch module access access cache value service service value metric error 78160
response stream interval user query field config agent rollback report error host request channel 21770
role response request value 38355
commit batch config token record response 86516
client request gauge module user level service socket module patch window audit field index 85589
request query module config agent role role index trace access 31106
pool socket port schema update thread request error trace stream handler 89447
cache field client error buffer token gauge retry cache rollback index handler query interval 27998
stream schema thread timeout index metric error debug role error server session 1447
socket buffer port user field field interval server service interval access patch 91411
error table channel socket gauge thread client schema warning 7946
session buffer schema user queue buffer pool channel 57738
config retry port timeout queue record commit window client request counter 75489
patch service module server channel channel queue interval port pool 41292
config audit access access index 7218
timeout user thread report audit channel status debug stream debug field port 6723
update response query query 52792
debug commit buffer user field request access report agent 11014
schema pool schema retry timeout 70299
socket update client record config index channel status field level index query table metric 33820
thread debug timeout schema service queue trace port trace value query 79590
warning host audit handler commit audit 51244
token metric index socket level user index retry commit 64051
thread timeout agent patch client index 95925
session interval response stream counter retry agent audit index role 79421
pool client handler field 40316
field debug session window agent trace server request retry handler record response user 20475
request agent level role warning interval 29993
service rollback retry port query status report batch gauge host batch metric trace retry 549
access table host module counter host queue stream agent 69817
service pool timeout buffer query 8147
thread table interval counter 31165
field field server error window server response client 44767
server field stream index module access commit token value buffer role 72873
debug table error response counter commit table stream record agent record status table table 53276
table user module window table value cache stream server socket port query metric request 30902
retry query pool record client 6809
record request user agent field counter response config 44143
buffer config service queue 50820
pool channel rollback host thread channel timeout warning request table rollback schema 31855
field module config metric access buffer schema report counter socket access error metric 87691
stream response channel access 55381
counter debug schema level pool user pool counter cache debug 62451
gauge level client host table retry pool queue user error error request 77147
client table debug debug update 76382
server interval update counter batch response 23275
token window window queue stream counter warning channel status response gauge 58865
patch service user cache rollback record 37398
debug channel batch level channel stream status user role level rollback module timeout update 88949
commit index metric socket debug value batch 170
metric role user agent debug update update server server 28653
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
warning record socke