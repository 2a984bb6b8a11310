# file 6904 of QVXAgent
auge debug agent request response 31785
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
value index batch config window window cache window report report request client deb