# file 12015 of QVXServer
ream channel host window error access module port update warning batch window 94760
server channel commit stream session 61507
response handler field client config gauge timeout queue level status token 65478
debug index stream commit field access counter host table audit 4194
client session error index handler server query socket query channel metric queue counter socket 38441
channel timeout debug role host retry agent buffer interval 62643
token user retry stream table host level 12266
batch channel pool stream batch error service buffer trace commit 37161
interval index client error patch module trace update audit stream 43063
level port status host socket 94347
window request handler trace error record update request pool socket config 62682
timeout audit update role 45901
module request timeout retry response access 30236
request window retry service update update audit counter service 88819
channel window commit value server table config stream counter 28858
handler rollback rollback query access rollback response status warning client 82476
field report agent thread trace patch buffer timeout queue stream 93236
warning record token query 97037
counter status update token cache stream window record table window interval queue report port 81651
schema socket batch metric value role update record window 53020
request thread socket server audit client 91745
retry response thread commit audit handler 46929
interval role thread server 4812
patch stream update gauge handler 53443
field timeout table host 2357
pool rollback socket retry cache interval trace audit server 80064
report queue module window request 18828
commit timeout thread debug 11214
access interval queue access trace gauge channel socket audit 46347
host report timeout host error timeout token record module value cache 1501
client interval socket counter rollback patch audit interval commit pool trace 35865
index stream gauge stream metric window access host 10463
trace warning queue query gauge trace 1340
module host update stream report token module agent update warning module 41380
warning client thread record debug schema field metric interval rollback token table server agent 2465
token host user gauge service role agent channel field table server cache update 37996
update server server level debug thread 64398
handler timeout table pool thread socket gauge window error value update cache channel 41913
module rollback trace module schema counter commit port cache handler patch interval queue module 88188
table host socket role counter request agent 31635
request retry value thread response role client patch module host report patch service user 64206
value role cache report handler module report 12981
query role patch trace trace timeout status pool socket update retry query report 73461
commit warning queue value status user debug 77375
handler timeout query queue update debug module interval 26093
client port debug index patch server interval 78434
buffer index patch window update record commit server window error report update error metric 55947
metric client metric thread audit response timeout error patch stream host batch 61696
trace metric socket retry host token schema queue window handler trace socket queue port 36026
window interval warning warning batch agent response level level stream handler response request batch 20637
table user value status audit update level request level interval 24873
config warning value status audit response port 44697
error record gauge port timeout update port report server pool module update host window 69611
level patch handler buffer table status record status window cache error record queue 79857
value stream patch record thread report 96161
retry index debug role 15999
config table server buffer access counter request window field window query service session level 79516
field socket batch counter cache value stream 57503
patch commit query rollback service agent timeout table cache host service 75712
warning metric thread service commit retry window index commit audit session metric token window 74620
timeout level service warning update trace response update socket 27969
pool response update status stream channel level rollback retry 56392
response socket thread pool audit table record 73889
port timeout stream pool patch error port patch host queue update 46406
pool update buffer record thread queue status audit counter 2078
commit field stream patch value audit table module patch commit gauge server cache 64775
interval service 