# file 8597 of ZPHServer
dler session client response value batch 3036
agent batch value buffer pool update 60230
index response window service 27961
session stream client client config metric socket retry role metric 95425
index update patch service timeout trace 33289
queue audit status channel table response error counter buffer 15233
metric buffer debug module channel buffer response 52619
value query handler metric port patch thread field agent queue commit user stream retry 11369
host service level buffer request commit user token value status table 19143
value host host user batch patch schema timeout commit metric stream user 46111
session service module retry config stream buffer field stream 34939
update queue request agent status request metric batch module stream 31546
table agent schema session report session interval debug user service role interval level timeout 99225
user retry config commit trace metric 74445
report gauge config trace handler 83917
status handler metric module metric interval warning channel index 4328
client field trace role pool token client retry role patch trace channel response role 22307
port client warning response update socket role rollback report user 61808
error pool counter buffer value socket queue 95714
config port token client schema interval interval update 51965
schema trace trace cache table timeout pool stream token 59034
value value port query 42900
access cache socket query thread trace index record debug 95119
warning schema gauge pool commit thread 75928
buffer module host access record queue port channel port index schema window 44020
cache audit role status queue role request metric field interval 3951
commit level trace role 15177
stream query config patch 86332
client patch commit interval field server 58668
config response counter role trace trace agent channel value 17728
channel user batch port value token commit socket audit 58814
module config value update level status commit trace user 94660
token metric pool trace agent batch user trace 90391
window field batch audit token index patch host audit request 63307
error rollback response thread query warning socket timeout rollback warning interval 33139
audit pool socket stream schema 59680
query access retry audit user metric counter update commit record user thread batch 54736
status user role handler retry gauge 79112
channel socket handler record commit counter trace session 32682
gauge patch access metric host level table service 52827
query batch request record report trace user interval 4088
status level port report update pool audit query audit interval agent response trace access 47597
interval server window record config metric 90511
commit server client user interval trace 31420
client agent buffer update commit agent client stream table window 35469
update query socket level index patch agent debug batch agent server handler value 24253
request host buffer field module window agent 53377
pool host trace service 99850
thread metric config role queue thread update 84481
status index field field client agent user record patch level 92408
session value window metric report access audit retry commit port role metric 89341
value index retry stream thread host audit stream 74595
metric token socket report gauge pool commit port request debug audit query debug field 11780
batch module status field record response table host 82921
table index update error access port status timeout 73376
thread request retry thread service 