# file 20961 of QVXServer
07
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
thread request retry thread service report commit query 62486
update rollback warning stream queue audit field gauge channel retry port thread 36183
thread session channel cache 53854
thread batch buffer handler interval server handler metric gauge 73768
error channel thread retry index client trace timeout stream query thread counter report token 20523
session error channel port 5898
counter table cache module module 38893
token host access agent 54315
commit field update agent service channel client access 78878
role config handler agent 19531
debug config patch interval counter 56819
role field agent retry field warning thread server update module role 14388
commit update channel timeout 79021
warning schema gauge role queue counter session port retry status server commit 44907
commit table buffer response service access index record interval config module 14284
batch counter trace table server client level debug update 86705
record pool schema gauge update counter session response server 85624
window socket metric response record batch index 88116
role response error pool session access stream commit 76558
error metric queue error 31282
module rollback field host 24826
request request patch buffer metric error interval counter level window 18894
timeout server index index socket host buffer patch error index window buffer 14778
query batch error socket role query timeout query counter cache retry token module buffer 12618
index report cache metric cache query patch trace error 61832
socket pool token table report 12654
level buffer user metric port interval handler index report interval window report queue 67088
warning agent gauge host level gauge pool module batch level client host warning 78378
index user channel user timeout rollback 15066
timeout warning index agent update retry role counter stream handler 34836
pool client cache module value server patch 35720
retry port port status queue trace table update level response schema 1308
table thread client module warning index 27633
rollback host session user counter session report field audit buffer port stream 74437
commit update socket retry commit config interval module index 33095
service window config config schema queue buffer client timeout debug pool 72773
record config agent record config status role queue trace queue metric pool field 38392
record index access status access record module stream 13287
cache error retry audit u