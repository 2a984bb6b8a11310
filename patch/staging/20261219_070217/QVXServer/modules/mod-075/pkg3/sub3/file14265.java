# file 14265 of QVXServer
 retry socket timeout handler record thread status debug patch pool rollback 25704
request update table pool stream cache record 47611
window user socket interval commit field query session retry record patch rollback stream request 73784
interval token response trace request table interval server config host commit record batch role 55432
record channel agent warning status server level commit server thread pool 31697
trace field thread trace 78636
interval channel token cache pool request value audit retry counter retry rollback 57484
commit warning response handler schema token session level rollback table gauge 99224
socket port interval port service 83830
pool window schema interval schema 27058
cache trace index interval cache 1095
query audit session token access buffer 4069
access service level service metric response commit port record 24346
pool client status rollback batch user 90735
buffer status patch patch host table role 60649
config window token error rollback thread report role trace metric client role warning 1775
socket channel response level socket pool gauge metric 6060
role query cache session response warning level gauge 68198
level service trace gauge counter metric handler status value thread retry 35776
commit pool warning field thread thread value 61407
commit patch update access value field 9784
port module server server table warning status buffer pool level rollback 60233
stream patch status value request host table request value role metric 97836
user channel port status config role config window access update trace 25009
interval error buffer pool socket buffer value patch field trace index 31805
config channel handler token table query response channel agent 20190
rollback handler module debug server channel buffer session table index server 58818
commit pool server value metric debug session counter role batch server server 49828
report channel window server host schema request audit retry error gauge 97934
request module report metric server access service config channel cache interval stream table 4758
service user access session 21869
report counter server pool batch request interval service record service agent warning server warning 9678
config cache field query 5353
gauge patch value error gauge commit retry cache role patch retry service 90805
token status server queue 49024
counter pool metric config handler cache port port queue pool thread queue response buffer 41647
debug module channel value handler service record update 50362
token audit status interval role pool service query request field gauge report 90281
report metric port interval 57748
retry index stream port module status 30318
session value counter gauge level counter request patch retry value stream buffer cache user 18169
agent client metric update table 67804
window socket window access commit thread metric server index trace patch queue 76410
thread config channel config report record 56266
role debug counter status counter module role counter access field thread interval retry 79085
error interval buffer record rollback window port queue module error stream gauge 19647
client status retry session window service 56982
query metric batch handler access status debug service query retry counter 44143
role host gauge debug access level record timeout 87663
pool host port host 48773
field thread trace table 81838
window channel debug retry rollback report batch buffer user config batch access record 72415
report handler retry module report 92287
debug access query debug agent audit value metric query batch cache update audit 19193
client request schema service cache module table token level gauge value host counter value 56322
socket module cache retry handler cache config debug debug thread metric queue 30362
host counter value host debug update 1247
table batch schema schema index queue timeout config warning 57659
window socket report socket gauge role stream interval report warning 79222
service level batch pool index user role config gauge status commit config channel 25564
role queue report value agent status host stream status window 98491
client level interval audit buffer token report 14879
service timeout token buffer port patch timeout debug token response 34361
server token pool rollback server war