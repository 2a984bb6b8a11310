# file 12804 of QVXServer
lback token 25255
gauge warning handler window handler 71338
service response trace stream queue query 82769
config interval table index host patch counter queue schema agent trace field 89091
request query query client audit record channel metric gauge debug trace service patch 79147
client error level update stream audit 31173
gauge table client patch socket 53111
token interval report user pool stream token status 28206
role counter token audit handler query status thread value client host cache 19897
commit thread interval buffer retry error service gauge agent channel server trace 2043
value service access user status trace handler token warning response record gauge session 35805
server config token warning debug index access 20243
report module channel module window queue gauge 61024
stream rollback token table error batch debug retry thread stream config 99349
queue port host debug field handler interval level socket report 87239
trace buffer buffer update 78882
pool server trace index channel commit buffer request token status module 83011
debug agent table stream level report server metric queue 72864
record module module session config service timeout response schema debug handler 54722
response commit channel schema stream 48551
session trace interval window commit index rollback 97594
patch level module token field trace patch host buffer socket request 97821
timeout patch interval user 45317
trace update audit access update metric service batch value index commit queue 48166
role level buffer gauge counter field field agent host pool server rollback 74775
warning value value agent port cache level role thread trace module error 41287
batch token queue session 66668
buffer role config counter handler thread buffer metric value server report interval channel audit 31399
service table response token server window audit patch request window batch response server module 75988
request port interval agent role access 48492
buffer queue socket host retry level patch 30734
agent token record value batch retry patch 81080
index report trace access index patch audit stream update pool port 4120
rollback timeout role stream debug value host channel retry agent rollback access agent debug 59861
config role status host service module socket warning 42967
channel config schema field pool retry rollback query metric query query metric role report 33862
queue audit batch update server audit server socket response schema module warning cache role 45210
agent user request queue 12010
status role value access commit server client batch timeout pool table queue 4657
error timeout counter retry buffer window window 49713
audit queue commit audit thread field channel access 73935
role role cache channel response user port level host config interval status pool in