# file 15931 of QVXAgent
st window patch buffer 71643
access status audit token rollback level agent handler request record pool handler patch query 99222
pool debug request patch error session 6327
retry query update port config rollback access error window 17043
service cache retry access agent 89153
window config audit window request role metric host agent value retry report warning audit 27770
level agent rollback record module report trace query buffer window host value field 40161
server stream interval window user counter channel user window report error socket status record 84168
error access module retry 50199
rollback debug rollback queue counter module table rollback channel 77992
audit commit module handler field query module channel 71815
host queue stream warning warning service table buffer batch query counter table retry 31087
access config trace role queue debug level 54670
rollback channel channel report window record thread token index interval pool value report response 8751
commit interval cache error counter socket gauge record role client record interval debug 47482
session port trace query 54598
token buffer report rollback report trace window index value service timeout commit 40277
socket commit timeout host update debug buffer client request timeout 91320
session table config update report debug query module client buffer commit schema schema 85231
value service warning host thread index window client 54128
interval role retry request socket thread channel 64530
service commit update socket 89543
token pool response request record config batch session host gauge user thread 63756
debug audit batch token record value socket 80909
config interval retry schema schema 12274
batch value channel user table window port channel value record socket response module 49236
channel user thread port user 75357
module batch queue metric socket trace update pool service batch agent timeout counter buffer 74286
channel value status status client buffer client host session agent module status debug 80352
session index gauge pool warning metric handler trace port 93147
timeout handler commit rollback server pool debug gauge service access timeout 94628
schema session metric cache token query socket handler buffer update audit 53131
config service service rollback service buffer port port retry retry port user 48279
client field window trace report retry index warning channel patch 75575
status access handler user cache field host client counter server token config 57888
buffer port level que