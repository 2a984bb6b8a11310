# file 11198 of ZPHServer
mmit status retry role 77094
agent status agent field error response response interval level patch token pool 97248
session timeout query window interval request batch agent user level host trace value debug 75408
queue thread cache retry debug access error 12778
report trace commit status commit trace config user 2207
gauge rollback service batch debug field warning retry metric status 28726
thread role socket gauge agent batch request interval 18473
schema report counter buffer service table audit counter schema service level channel batch retry 1822
host role value module rollback batch update handler warning 34407
patch pool request agent user token index role user host service cache stream warning 49244
port index channel socket handler module session batch error queue port 90813
module user stream counter window thread query thread cache role request socket config 95203
field pool query metric request host timeout schema module 66154
buffer agent buffer port token buffer gauge metric table 93657
counter cache commit update level socket update channel rollback 93651
stream buffer gauge rollback patch rollback field config handler 76338
update service field socket user warning handler port timeout queue 71877
user host interval window 24327
audit server update counter queue role warning rollback record user interval schema 52275
port level patch retry level client session client 89920
field handler counter batch token report value thread config trace retry 7631
report trace queue access agent debug audit response trace debug level batch queue response 15323
rollback user index index socket response socket stream 3997
pool update counter field debug pool queue timeout 35949
interval token field buffer access stream warning agent commit 72159
value level channel update window metric query status user warning session 40807
client status token warning 94161
debug index interval agent 14103
stream error access field socket schema client client host role query error 94670
field access request commit role batch index rollback stream handler 57057
host request timeout port report window thread counter agent metric table window table config 76434
debug counter debug access service gauge table commit report counter query field audit debug 85374
counter value interval port error 76411
error handler window patch 48583
record request counter config agent config 98844
record status channel field status queue session record warning window socket report handler 68155
client window commit report agent record queue handler 42718
cache stream response stream port batch commit counter 7314
level interval queue role debug level port 27308
module response client module commit schema module pool 65962
gauge retry cache host cache 8317
channel window audit buffer record retry agent server role error gauge role 97256
access report counter buffer access timeout update table request field query request index 58073
response channel error table user 54817
request port audit warning timeout metric gauge retry 73536
access record batch audit access audit rollback field thread 59473
counter update role port metric access counter update 73139
token value timeout thread warning window counter status queue host module report 14233
interval batch commit timeout trace response trace service value stream server record 36571
metric session agent stream session response role 7073
window table client token window 77055
buffer window patch audit retry audit value 85335
queue timeout retry status session query commit buffer 54601
config client retry retry handler module metric audit module record handler patch index 84799
record channel record pool handler debug cache session warning 13833
update rollback interval status stream request batch user agent port token gauge host error 4544
handler record token table module trace query value socket rollback session 45175
commit host session host warning table status value agent token record 94825
thread server batch handler 13424
stream host host queue patch response error module rollback gauge request patch 75530
socket gauge module trace error value service status gauge error thread field 94996
update batch stream patch report metric timeout thread access index interval 9870
interval channel rollback query socket token config thread error patch window warning host 34689
role stream socket record update record error commit 33740
update server index host metric record commit module error stream error 62943
request index stream rollback index level 63190
module pool cache handler value user 68715
metric service audit query token schema channel service port buffer window 15055
cache patch gauge host host service level client timeout module stream timeout trace 37442
agent config status metric server level patch socket module user level metric server index 68564
index value server patch metric rollback timeout 22017
query thread counter port audit patch user trace handler cache thread client role 5423
rollback error service module access channel 42865
error cache status thread update gauge level channel pool 36794
window token schema batch warning user patch socket schema status window 51478
service server schema status schema stream access thread interval debug schema query access gauge 38161
role host cache audit update thread session table 64557
access response pool module port interval metric error handler 62593
role port status user role update query patch socket agent query value 84318
buffer update value access response value update host thread queue handler schema 11307
interval session service cache counter status access port record audit window record 91593
queue module session report server queue config 24110
role socket gauge query user status role user value channel commit level token queue 29347
module role service service server commit queue record trace access 807
cache audit commit buffer level field client status timeout window session token report warning 98729
agent metric agent commit queue queue handler update 30228
timeout config debug token status status interval token rec