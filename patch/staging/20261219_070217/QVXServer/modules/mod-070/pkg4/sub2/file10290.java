# file 10290 of QVXServer
stream role buffer agent interval 28542
user query stream config 62414
index port agent token table socket warning 26369
level client agent agent 17069
level user service agent update token query response agent socket request 39595
warning response field batch timeout warning batch socket level 19300
role audit debug timeout 11900
service report level response server thread record retry thread port 14609
debug error request socket channel index 11716
role request user pool counter channel status error request retry 48206
update metric port server schema level handler update batch 33585
retry retry interval schema report 34264
report record record user batch error batch retry 48261
handler pool access table service queue audit level counter retry port error batch 99489
server gauge debug agent request response 31785
port user error server record gauge metric trace record 52317
port retry counter cache query session query pool stream 81
batch trace queue window table access patch server 24292
field index query debug service handler service interval trace batch client cache 92686
query stream rollback counter timeout module metric query pool stream module host agent service 5945
token response level report report 7596
user patch interval metric response metric 73066
token port rollback schema 10902
error agent interval config request audit host 21614
session report index queue pool access channel thread batch 88894
status trace field debug table retry role update commit 43301
config schema stream window patch audit 96903
counter service channel port 88552
gauge level gauge interval interval record timeout metric module query role table status 96911
service server gauge query debug table thread 91785
batch timeout port buffer thread trace retry 58580
server request server metric 1724
client schema response module server batch 88401
agent server channel value role 66465
service query batch queue batch pool agent role gauge report handler buffer module 78154
socket patch socket schema config module 89840
service field queue window status record host request socket server index port error host 13892
interval client index request window error host stream table user 96247
agent pool buffer session user agent role record 63474
update channel record rollback port window module user counter socket debug handler 86806
timeout index role audit batch access session report socket 82101
token report window buffer audit status 14320
channel status debug thread role 53753
thread socket stream handler socket config warning timeout 50576
value index batch config window window cache window report report request client debug 13287
field handler interval cache commit interval token value server schema server port retry cache 90244
service warning update module interval 74449
counter cache queue user 67378
audit record config pool 7186
role config timeout config queue trace schema level metric error session server 1063
report counter level value warning batch 65422
module user user warning role config error 82066
commit module update handler stream batch buffer index level agent cache trace timeout role 78083
rollback channel stream query trace counter rollback 59213
response buffer report user host patch counter trace 26191
commit session access socket token error client 55998
pool thread report cache queue index commit schema timeout warning query session trace 13428
host access thread server queue token 61674
gauge trace report module metric update host thread interval query host batch access 74715
token timeout buffer batch trace client window pool rollback role thread 14710
token channel cache queue patch audit rollback table record config warning 12619
module session patch counter module counter commit report level 83166
index rollback update thread access counter 69400
socket trace metric port metric error pool stream audit record counter schema 6214
debug handler request service window query audit batch schema counter status 95062
interval stream window socket channel table status token client gauge queue config rollback 32959
pool service value record cache 