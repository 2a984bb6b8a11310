# file 1200 of QVXServer
t timeout index cache stream token role index status socket 6398
patch thread stream trace window client counter schema response agent window user response port 28744
port request rollback report port 29742
warning warning channel server port batch audit handler gauge server thread retry 84729
window value token service interval response timeout timeout field pool module session host 33748
retry level value debug debug rollback handler batch 96550
role table field user socket service user cache error schema status batch value 11458
handler index service socket field config pool pool 34898
patch retry query access table token report role index 80190
rollback record server config 62463
metric buffer status report stream metric cache response queue error 99003
port index batch response counter timeout token status interval client server client warning report 75716
level value host handler field thread session response handler query field level token rollback 16400
buffer module timeout patch 34948
metric table service table port 12874
response batch handler trace query socket status buffer update level field access index audit 57112
metric cache user rollback 57741
user status thread counter cache interval response report warning session 32355
batch token debug cache index window access 80317
report update window update server retry user buffer report handler handler 60567
channel window commit stream rollback interval module trace schema thread cache debug stream 87112
level batch host report trace level status agent service rollback 55381
debug gauge window report timeout response service role gauge request 64491
buffer server schema socket audit response service 36689
interval timeout field value token field query service service query window module field 9993
window role handler module record queue level interval metric field rollback service handler 5875
audit status trace metric update commit cache field cache level query update module request 51933
retry report query server 47626
client client window field debug queue handler debug schema rollback window rollback schema trace 87885
request user commit counter config window commit server channel warning user thread 65297
trace commit request audit interval token level buffer 13195
role record pool role interval interval server port host record 38595
server value timeout update gauge retry report response timeout 18484
host cache status server debug record error agent level counter queue socket 79039
metric trace config commit warning access role service commit access field cache batch rollback 38717
field session counter interval server 83644
timeout gauge window thread 861
cache report gauge metric 21208
error audit window table request commit audit cache audit 34804
session batch value thread schema pool schema index value gauge 44736
thread level buffer counter stream metric retry 35476
response handler warning service window session query batch 60665
batch field request request user session update metric session port index 17517
index cache timeout level schema access stream audit field interval request token retry stream 34117
host session update trace stream window pool agent config 94853
error agent rollback response request queue handler error batch server rollback 41502
server field agent update token record counter report cache user schema 39140
client error queue channel user rollback 10353
session client channel token agent cache table warning token access record commit 92615
batch error patch access window cache 1424
status patch thread role status commit 92408
pool config stream role patch schema trace warning client agent cache config 38321
table field 