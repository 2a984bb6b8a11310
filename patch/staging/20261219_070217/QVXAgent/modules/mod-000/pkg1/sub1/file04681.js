# file 4681 of QVXAgent
ch report 15136
metric session socket batch thread gauge record module cache commit 40617
session config channel warning report 77564
query error status level client 48884
server thread field patch 33960
metric buffer timeout server window session metric window queue rollback stream gauge field 77481
level role report buffer retry session interval index port timeout retry handler level counter 706
value port pool host warning user access buffer window query update retry 59916
window response channel record rollback pool 17222
request stream token interval access user commit update query status 80666
role status client response patch field handler metric error 20585
client service level service 267
record service port cache error commit stream counter index commit config batch 34
handler service pool update level port patch batch 51531
level audit status timeout response query cache pool patch pool patch access report 84088
counter counter cache counter table error audit error batch stream audit 51686
port socket request value index status trace request batch response record batch 82930
config error update request 93439
report agent record query socket thread schema channel module 52983
warning cache window audit update trace token 26647
response queue queue user handler role audit queue service server service 65756
batch request interval status audit pool gauge warning 9857
timeout report schema retry batch gauge cache update access 65760
table host error queue queue 63355
debug response window query config user audit report index field table table 81848
client batch buffer response port cache interval 55051
interval error index queue batch handler trace level queue warning 28814
batch retry host stream record value user 78974
debug query report queue index value gauge thread module trace window 36869
index level warning handler batch user module rollback 57285
debug patch interval error 20142
server buffer thread socket record pool client error socket queue audit rollback 97438
buffer config trace role gauge module schema buffer patch queue batch stream query 23600
channel commit session table host agent trace cache rollback patch 3336
thread report module status table gauge gauge user role 71236
rollback token buffer warning commit gauge cache client role service error commit 85048
metric queue retry access cache table socket trace rollback gauge user client 45912
batch batch queue gauge gauge stream gauge field commit request value 87723
rollback access client table response agent batch debug field audit debug report role commit 42546
token access handler window batch audit interval retry metric batch record channel 93319
status cache role gauge timeout 85444
role index index stream module 35430
metric request handler agent update queue queue response audit 25581
interval batch update handler schema response record port retry buffer socket error 67349
host user error token port interval batch queue request 55380
window token timeout gauge value query report 37045
index stream rollback module host metric thread client query timeout 68324
user port retry request client 2394
access pool index channel 977
server host interval session value audit h