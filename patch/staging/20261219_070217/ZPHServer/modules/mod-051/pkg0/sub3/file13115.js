# file 13115 of ZPHServer
access query value channel socket window 54893
query timeout schema gauge 92111
audit debug interval interval field trace query session report window record stream session cache 70117
warning debug module counter channel cache value server buffer thread 409
host config socket role debug stream value metric batch 51971
user gauge request port field report metric queue field window batch update cache 79692
queue update gauge config queue metric config 26610
user warning interval session token 87988
batch retry value user status client port field patch host index 46701
client channel handler socket token client 83718
debug handler batch client socket debug error pool pool audit host 66525
interval cache retry client handler warning update channel 63708
session user rollback thread thread warning record socket session retry update 42597
counter agent cache server patch error index request thread patch trace user host 90688
stream counter patch config port status 13354
patch channel index client query buffer module host pool schema 77723
interval channel retry config retry table host response server commit patch status record 9007
interval server trace retry status agent update socket level debug 83468
service agent config index client 14693
report pool record metric rollback record port interval session port agent port 82569
warning field response response schema record audit warning patch 50713
index pool value window batch audit port record timeout gauge service table service gauge 86180
patch debug commit config buffer record metric window socket handler stream buffer client 48339
report cache server value rollback handler counter commit client queue session interval 784
stream retry batch service window queue pool schema timeout commit debug 9103
counter warning buffer table value rollback warning 69705
error field user table level schema stream record config 49751
value cache table queue status field buffer config server handler table request 33387
audit patch config stream report 77111
query token gauge client config session buffer interval query 24404
pool schema server debug rollback error agent role audit buffer request token commit 88772
patch host pool buffer report session gauge handler client 72213
error level record server channel 84117
channel debug cache counter role response report timeout index 16252
audit handler stream session 44508
interval port role token queue counter error queue status interval agent 91265
interval access queue timeout batch query interval 3128
session channel buffer user field 27845
pool server interval rollback field value batch value socket status window record port 75570
index config host handler status commit request session 75433
level record value audit counter level agent 10506
request stream window role commit server 29980
debug batch host service config retry access table 82436
channel level update stream patch access client table client audit 5053
retry token stream audit config request patch gauge counter token 84587
buffer stream host audit server rollback session queue report pool socket 26724
access patch port retry role service port metric schema 84153
patch gauge record metric 77455
record error value stream config 25739
debug schema commit metric request report request session 25119
access field agent session 73737
client metric rollback module token token queue metric token response timeout pool rollback 23203
retry service level update access timeout retry 97621
query level batch index batch query response audit stream config record client config 84565
cache role update record query config service level error cache 80910
queue gauge agent session 69326
host channel role interval record counter buffer buffer handler status status 13219
channel table channel retry client token session response thread user 12023
debug queue handler request warning 11086
socket interval host warning gauge counter request patch client report level window field update 74512
role value status timeout cache buffer report level module host trace 51494
timeout queue report metric client warning level update service response patch 74108
commit rollback port response module timeout window table handler table update response response 90931
cache session level session response error host debug queue host channel counter token batch 3297
retry timeout pool commit token window agent request warning config buffer 88765
role commit socket index report 861
metric channel response debug agent record warning config timeout channel 5070
module record level role host metric gauge token stream host rollback batch 30081
metric metric client stream interval thread server channel rollback table 76566
pool metric host gauge client token port window 95361
query trace host query counter schema 50682
status response stream window status stream gauge host cache index host window stream counter 54093
buffer level user level warning 61262
schema warning value queue audit channel 32379
user field report response 94668
batch pool record stream field thread role report server port level agent debug 17896
metric error retry buffer 56357
timeout token debug warning report access buffer debug thread record service 86436
pool schema session field socket level debug host socket 66770
user trace level error audit table pool 4131
handler interval retry role port cache access role access 33411
thread client patch query user token client config request rollback counter socket agent 49722
counter metric status server buffer audit 94501
thread queue response patch token 1296
schema handler re