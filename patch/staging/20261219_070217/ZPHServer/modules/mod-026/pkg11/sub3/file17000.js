# file 17000 of ZPHServer
 pool module session service batch level stream 88889
cache user patch warning socket buffer record counter 13626
host status socket request status thread error 79154
host index retry gauge access request access timeout handler 42740
buffer rollback pool audit status rollback module window 69139
update warning audit trace server trace report timeout report token 11880
config port host request gauge queue audit 67196
config window access cache thread cache 27216
client token metric query thread debug access 26456
response thread timeout cache pool level agent record 94064
response field stream rollback thread value cache 94192
interval socket warning role host gauge gauge table counter timeout token level 86967
token interval host counter report counter rollback patch 28141
role query report buffer record trace record response rollback config error 28632
field buffer module user patch server access host report 78268
level stream report stream 23397
channel handler handler window warning error index gauge warning 77597
schema report window value status schema config rollback agent report 79979
port schema field agent gauge audit config debug record status 47866
index pool retry schema 36390
request metric thread stream gauge port queue gauge commit query queue batch agent cache 37027
report service port pool token 37483
client cache value socket retry response warning retry error channel counter 91582
stream client debug batch metric interval timeout gauge access cache 92238
host response schema handler report 52093
retry channel request stream report warning buffer timeout token record schema query config 32609
gauge client port module buffer trace buffer service 2813
index config rollback field role field window field debug batch module status response 63184
cache index server token index session access client field update agent thread handler 2314
service retry retry gauge module schema 73443
batch role status service status 17574
channel channel field commit counter user client token warning window session counter module response 87214
queue report index thread config user debug buffer timeout commit 64163
token session queue host table gauge thread handler 3
report status index batch interval query socket update queue access 65662
level user commit response agent gauge batch 81264
session error socket pool 66961
port counter host trace metric module handler 20719
service record value debug thread request 6120
client service query pool update pool port buffer error report status counter retry report 58661
user counter client patch report field handler response patch error level debug stream record 40150
server field request table commit stream rollback update counter 60951
warning channel access request query field rollback cache level request update client 96574
metric report field debug cache server host host patch pool host queue warning warning 9134
field module queue role port trace channel schema 60022
stream record counter warning audit counter value queue update response thread host handler 25637
port trace token counter interval window report value index stream module 33516
module schema schema window server query 74490
request cache user update 161
channel interval query socket handler service schema 70652
cache patch 