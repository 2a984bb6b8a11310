# file 10933 of QVXAgent
 interval token window access trace 90754
report trace index metric service debug server client report 68995
metric error value batch error gauge report audit interval 17973
socket queue status query pool 74725
schema batch schema user token field audit query interval timeout pool 83076
metric agent metric debug commit batch field warning config stream access agent 77152
handler level patch value report socket channel response cache rollback socket request session 88676
retry metric user metric counter debug patch status interval 72216
counter queue commit update gauge status role audit queue record server stream interval 53242
audit gauge access counter warning host metric interval batch interval user field service 25209
client cache interval module report user audit queue queue gauge counter config 80394
warning socket channel cache server 62895
config role index table commit batch record user user debug update response 52284
request window service handler session index interval channel metric gauge role 90296
module debug counter schema role query config rollback status 44013
stream status window request buffer server role metric query update interval thread module session 70979
window client commit schema agent schema role queue 70032
config access timeout buffer field rollback status channel report timeout service warning 83267
report access index counter retry debug field socket error 88480
commit trace value index level role buffer gauge rollback buffer host 15708
warning socket host role host 59777
module window batch agent config 46813
batch stream batch value table commit pool trace module 67666
rollback config response host 60975
user level server audit value agent cache retry counter 27448
trace service query retry record table audit cache index 82576
response queue host table handler 88268
value channel value status audit record 76902
interval module warning agent index timeout 37961
user rollback field gauge server retry commit response pool stream debug 32930
patch window token report metric gauge audit token index 32357
thread level buffer query token server handler status channel window buffer 39871
counter queue commit buffer gauge server rollback level pool 53856
trace port rollback timeout record gauge retry config 33087
token service patch debug user 30785
port server service gauge handler cache cache buffer table socket audit pool 32728
schema update interval server update queue query module audit port trace user trace 27320
record cache response patch thread trace field access host table config error 95123
patch warning module role gauge batch 21148
table session table error buffer warning index error 59509
error user channel debug level socket config index channel index config table queue response 6207
trace config role pool counter value session access client update 22734
index queue index server stream index 87174
status thread audit token session query handler status gauge cache role cache 93226
trace buffer counter commit buffer status field audit handler agent gauge 79194
channel index record channel value error 63050
channel commit index response module debug field field interval report counter request table 4999
gauge commit field audit pool 80130
batch interval agent port session status request batch report port 4119
module patch warning warning request patch pool 53015
socket counter cache retry update pool handler record socket patch host rollback 35888
window counter debug pool agent 19919
stream request metric client buffer update field 80663
channel stream value debug server 75534
metric metric server counter user module request rollback host update stream status update update 76532
batch metric stream status audit cache commit 34956
role index index queue socket warning 75138
commit debug socket queue record timeout session schema retry request access index pool 3539
audit config warning patch socket warning record 68843
table commit timeout service host pool channel stream interval session schema gauge channel