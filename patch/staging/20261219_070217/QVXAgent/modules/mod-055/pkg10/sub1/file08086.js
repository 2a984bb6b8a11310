# file 8086 of QVXAgent
dler debug error queue pool stream interval 90304
table trace retry thread counter response schema batch gauge schema service status 42936
field server user pool user query server 77862
session socket gauge value server socket agent interval report rollback gauge 14595
buffer queue role gauge role table cache warning commit level session 65621
client timeout field counter timeout channel response session error 30576
role schema response schema 62412
client buffer patch queue update interval metric config service retry commit metric query 32448
batch trace thread cache query 19666
pool retry warning rollback query metric cache interval cache 16538
value timeout channel response 58141
queue error update session rollback debug rollback warning index channel index schema 45484
report schema rollback gauge schema module audit response schema 39668
schema rollback window commit rollback timeout user buffer 91005
host query buffer report token response patch client timeout update 67159
module server config interval handler client warning socket schema 70852
buffer patch stream report value server config port agent request handler status metric 58497
batch audit handler report agent record table cache server error queue commit trace error 70642
status channel status user timeout commit index timeout level pool 60945
retry response status update rollback 11122
host report queue port index field interval counter rollback handler error trace table counter 23816
update host record pool update stream timeout trace port 3504
session timeout status client access index interval buffer field value metric audit service 52607
metric buffer channel table error 91659
commit counter gauge request counter agent window timeout config handler server client 77976
timeout token window level window patch update 11631
table thread queue token 40929
stream gauge module value status 86546
record client role counter buffer commit table session table 57226
buffer table patch module role module trace 65656
field buffer table error 42264
gauge server patch config window counter client server 31131
debug service gauge commit update 78027
error config report cache schema rollback patch index commit config interval index counter warning 94965
client buffer field host debug field timeout 43809
service record schema socket handler port field value batch counter update batch audit 14648
socket queue report gauge update role cache update debug 9782
batch update queue error table warning server agent 43444
port value level field response trace 46062
table client interval commit counter audit 9252
service schema user status token token stream counter response retry port 40012
stream trace commit trace counter server timeout session server error 50194
status config server error handler 67811
response field warning stream status index trace 67241
response client service rollback server module record debug queue 13435
queue trace stream host handler port buffer metric host client 57850
user gauge token module access level update module 41492
handler audit user session value thread retry cache commit window access batch 32708
report in