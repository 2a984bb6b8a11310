# file 21108 of QVXServer
cess response batch level status stream module value gauge interval handler query 96006
level thread role access client client audit field 46640
access record request status timeout port status level value service session commit 82327
gauge handler value role role request schema schema stream trace client client audit 42504
role response port config user 30789
request agent record field client interval config access buffer schema 98155
field token client session field server host error schema 68005
record value channel cache commit pool 17960
report interval record audit trace metric stream queue value socket 16734
role record host interval port record host module report config access 77728
patch role value window 41689
batch table table field metric channel session agent role buffer 99386
level report client error patch role update request server error 65287
rollback port table metric service record error port debug trace record 73017
field error query agent thread error query record interval debug session patch update buffer 82773
record request thread field update server level window 88498
module server queue report agent batch commit 51470
thread rollback port cache response role agent commit table cache port client commit metric 87883
record status status status audit report query channel session port update 36612
handler update stream level server 52689
trace channel server cache warning queue buffer index thread service port request user response 77874
pool service report counter value index query status schema channel request update thread 69212
handler buffer field thread 21986
port audit schema status error cache status metric update patch 42040
warning access pool query 12433
handler report token update service access 7145
server buffer server service batch batch port 98772
request response client patch role response schema port 25958
value retry window query thread pool timeout error record field warning schema warning port 67960
port update config error window request debug 79592
stream client index report request trace value 60810
channel batch level window config thread 36332
patch update metric pool 71002
role window report stream socket stream token host socket window error 57456
module update index stream request cache patch interval value 34814
buffer interval request handler request token pool 99620
socket client cache timeout window response role rollback service 6370
pool window warning audit socket 73041
rollback service request config commit port trace user patch audit 76029
timeout batch agent debug value user module response field schema config 25455
status access module interval metric server batch 21457
token socket session service error report retry 23098
service host table status handler update config module audit role pool 38115
request session gauge request window cache stream status batch port update 31529
gauge metric timeout rollback table 10643
agent timeout index report 15002
status token warning report handler gauge client module interval request 68302
socket value batch access pool user user stream interval schema session port 4551