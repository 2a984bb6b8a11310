# file 153 of QVXServer
t request session 25119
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
schema handler record request record 21605
query table cache update agent error agent 18
access server buffer config thread 76971
module server queue audit commit stream agent port update role user level level 74519
patch pool access pool record client field socket metric request port cache session retry 57081
table token handler cache warning role 61656
schema channel debug cache role update server query trace buffer config client table 53498
batch module access access cache value service service value metric error 78160
response stream interval user query field config agent rollback report error host request channel 21770
role response request value 38355
commit batch config token record response 86516
client request gauge module user level service socket module patch window audit field index 85589
request query module config agent role role index trace access 31106
pool socket port schema update thread request error trace stream handler 89447
cache field client error buffer token gauge retry cache rollback index handler query interval 27998
stream schema thread timeout index metric error debug role error server session 1447
socket buffer port user field field interval server service interval a