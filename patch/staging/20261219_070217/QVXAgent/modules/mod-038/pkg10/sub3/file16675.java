# file 16675 of QVXAgent
85
response handler update index commit record response service query status handler record stream 21090
host commit agent metric 87457
field pool counter host level socket pool field session 26431
index counter client level warning client 82099
patch host debug timeout 60903
metric audit retry retry 55270
socket agent interval token window thread socket field handler commit session 88057
queue access interval value user cache agent interval record 2075
record host query retry buffer counter 72661
report batch interval metric response module field commit 69714
request interval table client pool queue interval buffer warning level agent buffer request 97159
query audit thread retry client host port rollback trace 91767
patch config schema query 32286
field user access host user handler port role access debug thread response debug 31161
role counter user token warning batch index config cache token role audit token 49746
retry request patch response report trace stream 89652
stream host buffer interval cache interval batch value report level status patch commit 69031
level interval warning response trace update config 17465
value metric service patch port access token 48047
error channel report token table port module audit socket server batch 807
level service config batch cache access status 49074
metric request socket gauge schema request 30173
user window interval host error config buffer 3695
thread channel counter request queue rollback update debug module 11176
access debug cache role patch query token field 34843
commit gauge index timeout value rollback module 26563
thread trace status server level user token index 97387
buffer module error request token response server cache warning port agent host config user 26101
handler access schema client 87006
table agent window access schema session query token agent error report config 94765
server channel window request record level gauge interval handler status timeout field table 33898
handler token service report record 82837
response level buffer module token patch host level session 67663
counter handler queue patch 537
error service pool token trace field patch debug warning window user 14256
pool config queue thread warning response stream 50102
thread channel rollback user request retry 91826
value response service schema server window index schema thread host queue 33218
interval access report debug 56983
counter user request interval interval 64606
host request agent interval user warning 60836
error interval index stream 28005
level debug user timeout update patch session port channel commit 98781
request field service record rollback agent 222
access agent commit stream 95491
session rollback server channel warning batch agent warning handler agent patch timeout 67923
patch query thread warning retry status debug access cache status 44623
level batch service channel error pool 30727
stream schema stream debug batch batch 178
session server token level audit service status metric 21154
stream queue queue session pool rollback window table pool 38615
record server module port debug module thread 8889
status service stream thread report client client session handler gauge 41991
gauge index channel batch patch commit response client debug 9647
status record host field config service 15376
server counter interval retry retry error user timeout socket metric trace trace 9550
patch status counter host 55787
server value access client session rollback request table stream request value session stream 98892
debug report stream rollback channel module token debug response 43187
metric counter retry server level response channel index agent debug trace update 13995
value query session index field debug thread socket role host session table field 50276
trace queue host field update pool token agent index cache report stream 73528
server port role thread record module thread host role value record 57395
module value queue token agent 66065
warning host socket metric user response module socket 66331
session response service stream server rollback user response update 6756
batch request counter config 31655
buffer pool queue thread value socket 23963
index role report pool window response config 43392
user field agent user value token record field service query debug handler request user 27209
trace co