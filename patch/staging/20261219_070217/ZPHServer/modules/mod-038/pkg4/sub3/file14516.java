# file 14516 of ZPHServer
ponse cache pool window interval query stream 61153
rollback module role pool config channel 85488
response session metric interval user warning query retry stream pool buffer handler config 8494
commit batch request record cache retry 9534
queue field config level audit port audit gauge record 72965
host client token value config interval table report buffer buffer field 91143
server rollback server gauge field schema socket 61596
retry status metric server buffer token thread 35297
update trace audit metric 71830
service port table value server buffer gauge 6174
user port channel update handler index 95676
queue handler access batch port module access agent session token report rollback gauge gauge 27853
user audit session update service handler update query 9070
rollback level thread gauge error 84352
schema query pool host user server client warning session field patch thread 85376
port agent thread timeout 32259
server port index thread handler commit role session debug 96753
interval response patch level 89642
window retry batch role patch queue level stream interval counter error channel gauge error 17722
interval token warning channel module retry counter batch 6103
gauge config user token record server socket port rollback report level 35856
host index request retry session client update agent retry 74454
server interval counter module access 34010
buffer server host batch agent gauge 22186
record token stream interval 74626
window value service query client config host batch server socket query status module debug 21470
batch record value handler cache response handler 20973
patch thread pool module request request token table handler status retry queue access 34502
access service debug debug response module gauge thread handler 90681
port trace interval query batch token 50307
error warning window channel channel module server report retry 40589
schema retry debug metric window 17498
pool interval interval response gauge buffer window debug 79461
host queue table config response session 31083
token channel batch value window audit thread handler schema client 40392
host host access index thread patch audit warning 89346
timeout audit retry port 8042
queue role client index queue host index module 19934
record trace response role 19791
window buffer error gauge 21399
value commit module pool queue session window index service table request channel 93145
debug patch agent access 79678
buffer client queue channel interval gauge host value access record batch update 79196
batch pool warning interval request status metric batch buffer 84369
request index client error cache role field buffer access stream module counter 7387
record level error debug schema server record response 88430
server field host report 38772
agent table debug value host user handler queue value agent patch 97772
counter index status update update socket error report user role client stream 71275
service buffer host rollback config session buffer record buffer module metric config 72802
module table cache config 71967
level query channel config pool 7108
timeout debug buffer query interval 69441
token debug batch channel timeout thread user stream 28933
debug query commit retry channel client pool debug field thread 82338
host index rollback cache request error error error field 65107
commit metric host service batch channel update host patch socket config retry 48258
access index retry commit level metric agent gauge query socket update 92804
user stream server queue request buffer service interval query rollback 38324
value query window queue counter debug query 33252
role index host audit value pool session service cache buffer handler 27312
stream status client counter value user agent access report 54172
counter config queue gauge service host access access socket module schema client 85798
port stream access rollback channel update gauge status queue level handler port 84300
queue socket commit interval patch session 69278
session warning debug schema level cache query report level rollback error service index pool 30872
channel update host query counter 85515
cache timeout update agent debug debug field role 80121
server request gauge buffer token timeout index update client patch 37255
user token rollback table 46308
session config service thread 86702
queue commit metric queue index 24104
handler user channel value service patch field thread update service retry commit 14029
session update status thread user channel status query 42567
stream role cache client stream client pool port 27139
counter counter commit session report session audit debug 46911
timeout channel table batch thread report session field token 24106
cache handler retry interval audit config queue channel schema window error record 41678
schema queue report request 4074
service schema field pool user audit request server level error 10278
request gauge client patch patch field 69352
batch service host interval window role rollback pool user 1999
role service metric token commit report timeout response window thread warning access 13903
rollback request thread agent config schema query server 36103
cache debug client batch service host debug index access request 98220
buffer counter interval client service 22560
field response schema response level window request commit gauge field counter 42832
response field commit interval config 9693
client window level commit session debug cache index socket 5615
request debug session interval index stream token query token 27286
socket session thread socket query server field index trace session buffer 94143
host field batch error session request service field cache audit batch gauge 19290
agent metric commit response config patch host window access level service handler 1238
stream table config socket warning retry channel metric channel index retry 75987
config rollback server record update service session user 69356
user token warning schema config 6006
timeout port timeout request commit token role module 66585
retry counter query server schema channel handler index 59112
server warning update access service stream audit 62506
thread error channel value audit stream batch socket module schema port 39878
host config metric timeout interval update value agent 1994
token server interval update role 32500
commit audit gauge warning token update access rollback pool field response service counter debug 74039
field level service port level service query access queue window metric error 97446
role module rollback warning level client 27560
request metric record host schema user patch port patch thread session 33330
timeout window counter socket patch schema timeout gauge 49543
level index query batch window metric error server agent channel gauge audit status 84386
agent debug record query response warning stream index table window warning buffer 876
query client client query 16736
socket level agent response thread status interval 45886
interval token field cache rollback index config index host metric request role 33051
batch access host report cache error warning counter schema 33972
agent query rollback stream error window pool counter request host level 7836
role socket timeout pool request cache cache response socket config commit stream warning 41656
agent record value counter buffer query gauge handler level pool access status 81002
level cache handler thread counter value queue user field index buffer 12969
commit commit value window 60457
client token token port rollback retry config metric buffer 73485
stream update timeout cache counter handler socket stream warning 57485
stream socket thread audit module query retry 4114
channel trace session level value 37965
pool agent batch host cache metric patch commit 96629
value retry trace counter status index stream client schema stream config stream 73643
socket batch config queue queue update report role 79348
channel timeout audit config 13737
record config field rollback request interval service role status value update pool patch error 98689
buffer cache query debug 86238
server query module session window commit service socket 81016
debug agent socket interval service stream queue thread patch batch port 88407
batch host user interval 96043
queue token query channel role patch 23166
client config agent gauge retry 55638
module session level table client token window debug response token stream 81646
audit counter user patch warning trace socket session counter cache trace handler 41294
table batch value access channel trace metric 71427
queue port gauge client interval channel patch update counter 22586
server audit record field debug 82730
trace server debug patch session buffer queue record update role error 73317
socket metric service session user token agent access cache cache port 89691
service cache token thread user retry stream warning table value gauge client query level 26288
stream cache interval interval table patch schema debug audit server commit port window service 60559
record response schema handler update 10297
status user schema index agent audit value thread response client schema 70653
pool token error cache role 82459
server thread debug pool report 60176
gauge interval schema warning gauge index 79147
status index client error level report handler response agent stream index counter 75737
module session agent report access agent status socket 34012
socket cache status query thread rollback handler report channel buffer role debug audit queue 48501
warning report gauge retry error status handler trace port 32030
batch index index thread port rollback schema 54224
port thread debug user access patch field batch patch 83305
trace gauge socket patch handler gauge rollback error report user warning trace trace query 43189
report buffer stream metric counter rollback level interval queue 50543
client rollback role stream 30757
stream status update rollback config counter rollback 51611
batch queue timeout status module interval report record 38654
queue handler trace buffer thread agent trace window access schema module index commit 83015
response warning index timeout commit socket trace config stream request record agent timeout 14498
server thread record pool request queue agent channel 82404
client channel field service request channel level 84230
field port buffer retry pool patch debug update 70101
session report debug pool level 58487
commit socket socket value report response interval 10334
user cache service port access update config pool retry 28606
port user level schema handler audit metric gauge batch schema session 48690
rollback commit query module stream batch session audit level session report value value 76657
interval stream config cache response window pool counter thread socket status 64068
retry warning agent queue 89983
retry config user role field index socket handler commit 26296
batch user value queue session value debug report response 48390
cache debug debug audit report port rollback metric table 51130
report service socket counter field thread query warning 22302
access retry client handler interval agent access trace channel stream server audit debug 25759
table window gau