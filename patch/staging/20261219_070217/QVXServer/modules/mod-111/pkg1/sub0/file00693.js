# file 693 of QVXServer
queue host index module 19934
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
channel trace se