# file 16467 of QVXServer
 port 71796
module report level error update retry interval 84872
config client level response module 43997
commit agent handler schema port cache debug commit field queue report user 70223
queue patch interval user 23651
rollback warning token cache response audit batch update service warning 83402
debug counter handler gauge 13258
index service token trace level response cache queue counter client 69151
report socket config rollback 54580
interval record agent response token server window audit host warning socket host 87774
retry level channel level trace interval counter access server trace user 60911
client metric warning counter module report server 66570
query thread queue error error request session audit user record buffer host 34004
stream field index warning stream schema socket batch 1943
cache commit channel stream field 3264
retry field config value server service config window 46971
handler buffer window request retry batch interval config session batch pool warning metric 19256
timeout warning commit service warning patch interval query cache port metric counter 13999
module buffer socket interval 25716
pool client status index interval table request debug 61633
stream trace thread retry user debug patch rollback metric stream 92562
debug role module client user port report patch port index timeout status stream 57475
role request cache thread error queue response host access module 53332
thread channel handler commit timeout interval client request 71482
module session warning queue schema channel update agent value debug gauge pool trace server 63932
service retry batch query interval retry audit 72460
trace update index window response debug patch table error token commit server response 41307
config trace channel rollback thread channel status request cache host update warning 7819
gauge batch token handler socket 63234
handler audit pool counter debug record 74139
role value user level timeout error record cache query handler port field debug rollback 4781
module error queue window channel commit rollback client index request error agent patch table 42860
record cache config client config host patch interval channel field 18620
channel schema port gauge role client 51647
role cache metric client retry rollback 75432
status record metric role warning user timeout 24573
cache counter stream channel warning channel 77236
host stream cache schema retry 76770
gauge cache warning field table 45260
trace gauge service patch 61087
timeout timeout value stream batch debug interval counter record debug 24124
thread queue config pool 49877
user field agent host trace report request warning 80194
service cache commit response host audit client role level warning role timeout 50810
batch commit handler service value counter 83173
warning access audit port metric service thread queue channel 45067
field token level pool schema table debug metric metric role role host batch 34344
channel window batch session timeout report role 93725
user service token level error stream buffer value interval request 70250
batch interval host timeout config report handler 23624
debug commit audit record 70692
agent status role port access interval client index interval 36177
timeout session audit module gauge response commit handler channel cache debug cache stream socket 89818
handler patch status handler value rollback port audit handler 98119
metric report request audit access 56394
field port interval debug 83496
error channel window client batch value record server 45108
update server service window record config timeout access counter update value module value 46306
patch handler retry thread 24434
counter update pool session handler port report config buffer patch 79130
level interval server module query metric service server rollback pool commit rollback audit rollback 83321
cache queue interval commit retry update user debug metric queue query cache 53679
token access timeout service thread rollback 76851
counter debug user window pool session role record error error response server audit 65031
response error buffer service error 44968
table service record interval record client warning 81708
trace record client session record retry query 33117
record access stream thread channel status cache 1465
role request value session stream buffer agent metric stream 30804
debug pool audit interval queue commit 93944
record gauge server channel response channel debug interval status buffer cache counter 20336
session metric agent buffer pool client 66041
error metric channel cache server debug fiel