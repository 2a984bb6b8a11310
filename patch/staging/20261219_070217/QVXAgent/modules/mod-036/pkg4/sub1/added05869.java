# file 5869 of QVXAgent
index gauge interval access response 30602
commit response module service user query query field service value module batch value 654
token status error commit report counter handler server status 23422
stream query gauge client trace stream buffer 74522
cache module user thread queue counter batch error interval 14584
agent error index host window trace service commit value 47185
field level gauge error field report socket port 26967
stream patch update socket timeout handler 91468
socket rollback window level patch thread 41439
server session retry response session report handler metric gauge channel 67560
token query report report user service user error host error request user 65929
value handler pool level schema server table thread cache query patch response index token 88444
batch status user query response 31504
audit audit session value commit client table retry port retry client 35637
access response role service batch 89552
retry warning field port level thread 34403
commit agent client token error status role interval debug table token 41005
handler port gauge timeout window response port rollback schema 50280
error table service window retry error user thread user 99661
metric field role agent access gauge 56730
value update stream schema 97397
audit handler service channel handler commit 2068
commit service role debug commit pool counter agent stream 99040
counter server host access agent metric module access patch pool warning 42692
trace service server pool trace status window access port debug debug request client buffer 80902
level schema user cache update audit schema token batch channel port gauge role 29593
debug query debug audit query update status 6093
client response thread patch debug user port agent index session status 14637
status schema batch response user record server 74682
window access schema table counter socket role client host metric audit 91906
pool host interval window trace trace schema index 38398
thread stream stream handler stream status level thread report metric timeout handler schema 1227
interval report query cache counter interval field debug 85303
counter patch thread user thread counter user record 10854
record interval port field handler stream pool 97896
index server port level record level session module window 53885
batch client token timeout channel table record field counter service counter pool 22739
cache agent request level retry counter warning user patch 45814
patch port rollback queue socket thread level service agent patch agent channel cache 25492
record field host socket channel client buffer field 64884
role agent thread table client table record query timeout gauge gauge 96496
trace client handler module server 57246
retry server commit timeout 58518
level interval batch table queue port thread session gauge 81862
record retry socket retry agent access value request interval audit port record role 8095
trace request counter socket service user server error counter 86544
pool counter metric error retry gauge 89014
request timeout batch token debug cache batch 86322
token schema access host session 11988
value table session server warning value request stream report field response index config thread 65008
access trace user buffer user level port role access queue 77456
gauge host patch role report handler module warning handler gauge window request 15033
schema agent metric server service config counter module host counter rollback rollback 39039
status value metric server thread schema role session thread 8757
thread gauge commit debug access schema channel pool record 17854
schema table error channel gauge level host trace trace debug rollback index 44055
handler request query access 76506
level table commit window token audit field metric thread index pool 71808
status counter service index host field port 45947
error request gauge trace 37027
schema batch handler server por