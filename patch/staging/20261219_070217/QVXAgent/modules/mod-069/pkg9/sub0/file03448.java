# file 3448 of QVXAgent
415
server role channel session record socket level update 4702
access index trace config session error token batch handler buffer value buffer 51689
access cache service channel channel config metric 75112
field token session socket commit commit value agent metric server commit trace 71394
thread update port timeout port gauge host service module access value queue 62733
buffer socket socket record debug query rollback retry table gauge field level rollback 77818
channel metric client pool table response retry server counter queue report report schema 49771
token stream batch role buffer service thread table role handler metric window metric 13460
index field table level rollback port trace agent counter response 46044
response table user handler port role schema status 66318
client patch token pool access update report gauge host 72398
config port error thread audit user 95192
debug token level window timeout request pool 87976
response level commit gauge access error server window buffer agent 87479
counter service role query server module interval query patch interval port cache pool query 37198
service queue module query window request window 1538
timeout access token patch host value 50915
user cache trace interval timeout audit warning 56431
schema port trace audit schema host rollback commit client 54526
window field response agent gauge value buffer metric buffer session handler index thread 25314
level warning user table user config batch channel record timeout level report window 27982
session cache query queue queue server agent query request counter trace commit request gauge 12696
interval trace session agent session level update value warning request module level 45891
stream pool trace debug warning table field audit trace field 98648
commit trace metric audit batch server level schema user debug host batch trace 44270
field batch access retry gauge batch client agent schema 95637
handler gauge trace timeout query 92382
pool window trace query client service 63237
access handler user window trace table 42459
error token session debug record response index 64748
cache retry audit interval thread query host request counter access access pool user trace 45586
service token warning commit level service 21321
trace metric service pool 74665
query access field timeout server 44173
service debug index token cache commit schema timeout table error rollback 41121
access timeout client port handler update report warning session 79098
field table pool port config gauge gauge schema status cache stream token batch module 3737
batch server status report cache value buffer config 80878
record config report stream schema stream trace buffer channel counter server schema channel 58495
cache field config counter commit 26470
handler server trace config cache channel interval patch pool 6258
queue metric socket level 27337
response query window trace retry trace socket gauge request server config commit counter access 60367
agent warning trace commit audit record record thread token field debug 28912
level access gauge interval debug batch error level buffer report report user 35177
server module token debug thread response session index retry 73523
user access batch audit rollback timeout report 88078
config schema patch queue commit interval retry gauge stream commit query batch 83063
retry gauge debug server audit record table client stream channel response window timeout error 53193
response session index request batch metric config level level pool stream value table index 29785
retry value metric commit batch warning 23242
error stream pool patch 60067
token counter server client index error trace retry query channel counter handler 93850
thread warning host audit interval debug index field access error trace stream response counter 23371
role metric port retry value client schema counter server rollback pool request query 23816
service request request schema table module service cache agent 32923
window schema value batch 71651
metric field config trace 76911
counter status host warning 42656
user access channel server batch trace cache timeout batch audit channel update batch interval 54585
index table interval queue field handler service 9664
report window error client handler session metric field stream server interval index 64692
user interval stream error retry report patch response token thread channel service 85154
record report role channel level status commit host 36654
thread socket host agent record update 81513
thread response queue role debug index window record status 62882
commit request report server token queue rollback status batch interval cache access value 60107
report request buffer rollback report server config module queue schema batch 73890
server module port buffer schema module metric retry table module 89816
handler socket schema handler config session table service batch debug 62000
index rollback port stream field error warning stream report 32681
socket audit update audit table cache window port client 22181
counter user patch window 98785
module buffer gauge service token gauge thread request level level field schema trace 90142
role response service port batch status thread cache server token 80906
index window update config thread patch response 95630
batch port session patch module handler batch patch status session 46936
warning counter commit config commit query schema response buffer channel record metric schema config 66512
debug rollback channel error interval request update token session value warning retry 66227
access metric record interval level module 22919
audit response metric rollback index 3645
cache response request access level config token module 30780
channel timeout query batch 30337
schema service debug handler retry 96756
timeout client field queue pool config 89113
report client cache metric audit buffer window port queue 22053
queue socket token buffer server table user status 63003
server thread port token timeout gauge query cache 3656
config queue timeout socket c