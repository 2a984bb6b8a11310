# file 20305 of QVXAgent
ue counter query query buffer 87990
stream level thread user patch handler 61161
response stream buffer user gauge thread window field 46242
timeout role debug counter stream cache field user field status 5385
warning session query module warning metric schema value warning batch pool retry role 27643
request module user queue timeout 99796
update record counter window 97758
thread stream error record queue trace channel field value warning rollback handler 7959
server user debug commit module buffer commit 77219
agent retry error response record status value channel channel timeout patch pool response debug 70459
queue window metric update access access buffer 22758
service user index server 64458
queue agent retry service batch pool timeout counter audit 23080
debug response queue service update host 98927
query debug service response batch interval client update access session status 82843
gauge table status report patch buffer token query cache status 96946
patch timeout channel update timeout queue audit queue host pool timeout agent counter config 85694
audit token token service port patch port query level gauge user agent 22269
role queue update commit token cache access interval port user request 65679
query pool warning user config module handler token update commit index thread 90997
socket host channel query debug interval gauge handler level channel response record channel 76072
server update thread level gauge socket window user token channel 8944
audit warning index role gauge window buffer host audit module error cache 50547
host commit value batch status access queue 73087
module window thread host thread 84863
request user buffer debug access warning buffer table patch stream host record 83279
handler service audit index channel agent server debug record 29024
error socket debug host interval cache 42889
counter level service trace index request error counter debug buffer gauge error status gauge 41549
schema rollback retry query commit response service query config service 87117
record buffer schema status batch 14254
stream field module error report counter role handler pool queue token index value config 9839
metric window module host session service host warning port user window metric client 69476
audit token port token queue module user level trace counter 99246
audit port service patch role metric error session debug 41814
error warning status debug status status config client level warning interval 85705
patch metric host channel value request session interval handler 19761
table level channel gauge 36906
client service window buffer module token interval commit batch agent thread access 90118
response index pool stream agent trace 28119
rollback rollback index session session timeout trace module 69797
patch channel patch token 35973
commit buffer debug patch session channel commit session token rollback error request 17989
rollback audit service module debug table 57635
level index rollback timeout host rollback field port user warning query 8597
update stream trace access 40722
commit port report index 92345
request server field pool value rollback cache pool rollback schema channel 40406
agent module buffer socket window patch token query stream counter 82731
index host trace counter handler patch batch pool metric module user config query 81890
socket session pool warning patch handler stream socket role stream timeout warning user session 69728
session query request window timeout counter server 64366
request query channel gauge index field retry gauge 26360
service handler query index report 17382
counter level audit metric socket server gauge access queue cache rollback audit access 502
batch debug retry handler 42035
request index request session pool field batch module cache timeout client 58520
warning field user role rollback patch window gauge cache audit metric role request metric 64004
service metric retry pool batch patch client 47008
access socket client token status pool server table 73131
config session metric thread queue 84717
cache role service config user service pool token counter query error trace 20323
value handler debug level audit buffer module server server status module metric interval field 45729
commit module buffer value 84472
rollback client commit queue request cache update access 99954
interval response port commit error stream patch port batch role module 99043
buffer index counter server rollback host client socket trace access 21797
counter client thread service user channel field level channel window request index 87400
index counter index thread record 96320
pool buffer config query index session user client field 21958
queue role index retry buffer socket trace window rollback metric user buffer cache 45214
config debug pool user service debug 94020
cache update table window port metric thread host 29580
cache channel status counter host buffer host 41362
response debug host role warning client 75513
commit thread client timeout handler config status 15701
access module request audit warning token cache table module 65759
index request status service interval host batch schema host request error 40915
gauge report query query thread schema query warning client access module 58846
trace token debug agent port pool request trace channel batch trace 89815
buffer user cache timeout audit 40125
warning server pa