# file 11503 of QVXAgent
ic patch role socket audit 46659
status role gauge query client session 90079
token handler field query thread counter 62777
token record role config channel 48079
user role access token warning index error config pool 70516
interval batch config thread pool rollback response audit 95167
batch gauge level update gauge 42198
record report pool module access batch 21244
module record buffer patch port table query query host status index thread stream metric 27139
value schema pool audit index report window status socket retry 89215
index rollback report level gauge request rollback cache report socket client metric 34412
agent gauge status retry field stream counter value session session gauge error trace report 97101
channel buffer patch buffer client queue record queue response gauge 51067
value server level error window host batch rollback query user timeout 92175
role rollback report cache port report query rollback stream 70013
report commit service table interval 25277
rollback channel buffer gauge level agent metric handler value server agent batch thread 83845
warning audit table status status token retry client rollback trace table session 72325
debug metric error client 59020
level response socket response level socket debug commit level buffer agent response response 8511
thread counter batch gauge access token module 16056
host agent session retry server update gauge access server schema 83687
user value window user pool 78839
response token socket interval table host 44756
socket trace thread window window 89974
report patch port retry interval rollback audit counter module host role patch thread queue 66526
service debug token role channel index counter gauge gauge 54974
request socket schema query stream socket module commit 73041
retry retry rollback response config agent warning socket thread timeout 3398
rollback level record commit 81083
server module buffer update 62807
service debug trace counter report buffer pool table counter handler queue port config 29680
counter user agent interval metric index 93556
update module report schema response 68206
trace counter request window trace host request socket warning config 62650
status patch token count