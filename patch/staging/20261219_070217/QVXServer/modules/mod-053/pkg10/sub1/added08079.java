# file 8079 of QVXServer
ndler batch user module rollback 57285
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
server host interval session value audit host client handler table interval 85249
client trace channel buffer handler gauge window level gauge value patch error trace 69069
pool debug query queue 9310
schema warning service interval 62205
query value client status 73340
record port report query timeout agent 94784
channel record interval update session 22633
agent socket role host config token patch token table cache metric query server index 19923
server table pool value timeout stream module timeout interval 