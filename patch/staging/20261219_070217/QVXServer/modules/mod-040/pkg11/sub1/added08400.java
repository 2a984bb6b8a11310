# file 8400 of QVXServer
date audit agent server index 60242
metric warning error index thread response 863
window metric timeout channel debug patch table 51158
cache socket batch counter retry cache service warning cache stream 92345
warning request level thread agent 74516
agent table level config audit record schema status 62186
warning token config commit debug role socket trace channel batch 67168
error metric status debug stream queue stream access role host level client index 8166
pool channel session debug agent 55042
trace cache host interval audit level update session 85067
response table response port metric token report interval record 7280
debug port request status queue retry status response query server thread schema session 11113
pool request thread error handler error debug channel host record request agent 48723
value host channel field audit port debug stream client field 33347
stream table server role 41969
query report client channel counter config 43294
index patch client server handler stream channel commit trace timeout session status 95907
commit report port pool debug 16942
metric table user level timeout patch record 40808
user record config service interval agent user value 38625
error window metric thread 35431
update port socket pool server queue server interval stream stream pool response socket commit 95048
batch schema service update schema trace 96656
port queue user level status session 10974
request stream retry value 96633
counter server retry gauge buffer rollback 90892
host agent patch query config commit access rollback query client role gauge access 66441
gauge module counter session debug patch server token module 74998
table buffer warning handler token retry pool client 4959
client error error handler response field token 49498
counter queue role interval table value gauge queue token port socket record 51916
table client schema response stream window metric user record session service table response 81284
rollback cache retry retry gauge timeout config table pool thread field trace gauge 10377
commit audit pool socket index 50077
handler debug rollback token index status 48549
retry field port rollback port field index 50552
request query timeout service cache 8635
module window pool retry index user timeout client timeout request client 44694
batch warning token counter timeout port schema gauge queue 22455
token cache host thread 22646
server service service buffer update interval client role report pool interval service 44073
chan