# file 3938 of ZPHServer
 69969
table agent trace port warning session buffer thread window module error warning 20836
handler host value agent 54994
token socket timeout request socket level user pool audit report counter level report warning 21494
commit rollback request record query client schema debug value trace 71734
patch commit channel role request interval socket 63673
queue counter response status record commit channel 73965
token interval gauge query service queue rollback schema index gauge 87729
rollback interval role interval interval pool counter rollback config module field user 99190
agent error access query window schema response 2094
timeout rollback queue update field server config response socket window table retry agent 93423
update socket buffer debug token counter handler module client level 25897
metric server handler debug table level update 20391
service host status agent channel 36797
table stream audit value counter client 27311
cache error batch agent channel access 35641
metric agent access report batch commit module table session patch trace access 59541
debug timeout field warning table pool config server module cache queue value trace 12733
retry timeout query response retry level service query 11878
rollback module trace trace client query 31484
request schema field counter agent gauge channel trace host rollback retry channel gauge 4000
index commit query timeout client debug port counter request cache socket window socket 78992
index session timeout service retry service metric query user index request gauge metric role 80406
commit field schema gauge module schema service handler 5187
query audit buffer report pool port session user schema gauge field response metric 38649
token response cache agent queue rollback agent thread audit module rollback queue record 37011
role commit field audit record socket level debug module retry 40225
report token table schema session agent pool server access report 26119
timeout table port commit buffer update socket schema 21004
debug audit status token access queue report schema config pool 44593
response access channel config metric user rollback pool record error record host 13795
pool patch handler index session error audit service session request index update debug 32145
config queue metric window batch rollback warning commit agent commit channel agent socket warning 37651
session module patch status rollback window access report request 87064
record patch interval session 22046
port module thread update cache counter stream 46245
cache report pool buffer port update patch client role batch 42582
interval handler request cache client patch index 26840
error gauge agent update port timeout timeout debug metric port value cache handler server 49589
config value module level index audit field value stream socket 28132
debug field agent server trace schema status patch token queue rollback schema cache patch 61001
port socket record config timeout request timeout server config value 93012
agent agent service handler status audit cache rollback agent warning buffer 31051
token cache session agent debug socket user cache query warning 70903
response retry access patch level 58758
stream pool pool client host field error thread query trace batch agent 81371
metric schema update metric cache schema agent 43253
debug role timeout timeout rollback 19978
counter config stream user stream service metric query server interval warning config 83860
client query port stream queue record pool queue batch index response debug commit 10044
queue audit window window host warning service status access stream 41967
retry queue retry window commit patch schema timeout interval request counter counter queue 37555
host session index response debug counter batch socket warning field error counter 31921
token service server pool socket error retry rollback response 76683
error module counter request value client config index error queue