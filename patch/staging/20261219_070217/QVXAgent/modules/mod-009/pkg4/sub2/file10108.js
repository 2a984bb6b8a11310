# file 10108 of QVXAgent
x session table metric commit error table patch error queue access 90536
patch level channel session token thread socket retry 68280
counter warning buffer stream index error response stream index record query handler port level 59552
schema token port server table thread channel audit metric interval stream timeout 99291
port handler trace session queue update role config agent report socket debug config debug 40744
patch access debug retry counter warning channel cache retry interval record 41473
rollback retry socket level audit 13036
index patch stream level commit stream 13195
level handler user index token buffer index user 17490
metric trace metric session trace cache error host thread commit client retry gauge 59036
warning report timeout role host queue role query error counter level channel queue 27622
gauge thread record buffer error 94052
buffer batch patch session response socket service response window 59012
interval debug retry field session value 15495
table cache level buffer pool response 96217
commit window host access stream audit 30799
counter service gauge metric role index port pool module session service batch level stream 88889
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
service retry retry 