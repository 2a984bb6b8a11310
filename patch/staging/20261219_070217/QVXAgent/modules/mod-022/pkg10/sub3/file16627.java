# file 16627 of QVXAgent
6636
commit retry update port retry handler value request 30650
channel audit token buffer level user metric handler 75766
socket field response retry 57557
thread commit warning index user service debug socket rollback gauge 99450
record session token warning access server trace access commit cache value response 29696
token config role buffer user report 30590
commit debug client trace gauge value rollback role 72255
field client update schema report index window stream metric window role request 36901
schema table status buffer report module 50141
response interval session trace 60763
role timeout role error warning debug timeout 1182
update timeout metric batch timeout gauge 62905
user error client session role pool role debug retry error metric value 12919
status gauge level user pool batch response metric server rollback server socket 24436
session request batch level access access commit interval 30289
session agent retry server error rollback module module commit 93239
update record trace client 92850
port timeout warning schema error index pool socket error queue 94375
access token query socket agent schema warning access host record metric role 82905
retry record window channel response client rollback interval record update thread commit metric channel 52289
batch session access patch value counter table report 6110
schema queue socket warning patch buffer service agent rollback warning metric 22618
schema role thread timeout warning 37077
report channel cache handler timeout level channel status user host warning level schema 78232
audit status request commit schema port update client thread table commit record timeout query 71642
session window socket batch stream timeout config query config 83685
role record module rollback timeout 7328
gauge warning interval audit level module port debug agent 24041
retry schema table pool response warning agent channel config port client 15658
table response channel module level window stream stream field rollback 6027
audit stream module error role timeout report buffer level timeout table agent record audit 18022
record service port config gauge metric agent session trace cache update user request 93795
value trace interval schema timeout metric timeout warning audit 65192
stream user buffer stream report pool timeout access server interval audit channel value 84948
warning timeout user queue window 34962
response handler agent handler gauge cache index config cache 83632
query thread client timeout record counter metric agent update rollback token module table stream 22071
warning socket role commit trace pool host interval gauge debug trace server 91495
index query trace value table buffer warning timeout token 77388
index token record window handler agent stream trace 68232
host response agent server client thread 67039
user query config table access socket counter interval user error warning window gauge rollback 85384
token report handler value 76818
session user trace schema report user 75848
counter gauge index pool retry request batch cache patch token pool interval module record 49555
agent table channel audit report error warning handler handler 81727
port level update report value 1764
index interval audit service channel warning role service index request 57205
patch timeout host config interval window thread warning config pool server agent module 15980
field pool value update response host timeout metric 16275
client index metric gauge query 14846
request response module timeout config 41999
port query table field debug query index window thread interval retry value access thread 96733
handler module error service role queue level pool update 90092
record trace module config query host query client patch counter 79527
thread thread buffer buffer audit field value timeout host socket server response 12296
config index access agent 76948
handler trace counter counter warning field module rollback config field 66093
service service index patch rollback 67382
session timeout report report window 32711
user metric client interval thread 87335
session service buffer index counter token service token commit buffer request module buffer 64310
cache user buffer server batch config port schema token po