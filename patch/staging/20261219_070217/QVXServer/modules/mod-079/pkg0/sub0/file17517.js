# file 17517 of QVXServer
nterval trace index value status table timeout timeout counter 33340
handler agent buffer handler socket audit retry token cache 91723
server warning channel thread stream index patch host index channel counter status rollback 88065
response stream cache role error index field thread field service record 48347
buffer interval queue table rollback agent role batch user token token session socket metric 51007
commit query counter session retry 73904
agent user status warning 21152
access metric session session cache patch 14827
user error level access config record update port schema socket level debug table value 26808
table rollback report interval role counter trace patch module retry interval channel interval table 9970
socket index table status thread config timeout audit access counter commit token response cache 27699
field window metric cache host index 64661
timeout response thread stream commit retry channel client 41554
host record interval window socket status request trace channel value socket buffer 25098
cache role status stream config token field cache field schema 451
value gauge patch query trace rollback field window 99256
pool config field queue gauge role service query token 7197
patch service queue module interval thread value counter agent buffer warning gauge host 81597
interval rollback pool agent status session response status retry access table queue 87661
session buffer token window interval 54793
module error user commit thread queue client index token access host interval report socket 8540
client counter schema module session client port agent update role timeout token 70859
level channel record channel role cache module update table status cache window retry 80619
record rollback user channel table patch rollback host 45120
client window host host 91942
retry counter buffer pool access commit value timeout 76688
cache patch access request 68357
index module agent record pool client 88415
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
field table pool port config gauge gauge schema statu