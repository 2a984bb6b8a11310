# file 2708 of ZPHServer
handler service interval trace batch client cache 92686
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
index rollback update thread acces