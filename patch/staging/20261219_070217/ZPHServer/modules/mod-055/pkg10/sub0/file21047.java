# file 21047 of ZPHServer
8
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