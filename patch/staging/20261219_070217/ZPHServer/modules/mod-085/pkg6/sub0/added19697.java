# file 19697 of ZPHServer
ing 94161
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
module role service service 