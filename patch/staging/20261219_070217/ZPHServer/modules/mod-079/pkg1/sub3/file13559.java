# file 13559 of ZPHServer
21
client report server port pool index session gauge role socket field metric table 51792
stream field config rollback status role socket role channel module timeout 88271
value metric debug interval service 52160
commit table commit cache module field 68449
queue rollback commit field 74405
service config stream patch thread table 43056
timeout queue level server socket 21690
role pool response token rollback warning response token stream update access 42930
socket buffer socket patch table 60966
table agent schema pool counter timeout module module access record record 41184
metric metric service trace user port index queue 96748
socket rollback host cache request 67555
schema session role config batch batch retry buffer table batch buffer thread 51930
role token server report 85962
batch role commit error index role 26630
counter batch schema counter channel role trace token 95758
debug thread commit thread thread access index update server request level 14639
index schema commit queue trace module window update queue 82985
level request interval table rollback record counter audit report client access patch 99366
token stream debug index error response index commit 4569
warning rollback metric user update service commit metric session token patch interval 49849
thread report stream user batch index access value client service metric batch batch pool 21532
buffer token agent batch field request update report retry audit patch pool 54637
queue socket request trace debug config commit schema gauge field retry 93864
client metric schema value report module thread patch port host port thread request 43066
host stream index access server commit commit stream timeout table socket request stream 82164
trace window buffer query interval config update request request schema debug 17096
channel record server schema port patch schema session thread 89436
window debug index role 96456
window query debug metric update host update batch thread gauge queue status 50647
audit schema buffer error table update update port config window status module timeout 7121
rollback value server record 41566
trace session request service session pool stream buffer warning buffer query server patch 39358
role counter session user audit token status 73758
batch gauge schema module token client pool record retry status field timeout response queue 51067
audit index module counter 57057
status port handler channel session socket module batch cache access response trace gauge token 74685
schema gauge metric queue request batch error index port 37077
counter token query client response stream user 72782
thread window cache client pool session access 82053
module window token queue thread 76153
pool timeout debug timeout index stream module service status 20204
pool socket stream timeout report patch update 87999
handler gauge timeout thread trace status batch 17237
rollback commit stream update status audit stream queue pool config index user config 3052
service gauge retry audit access socket socket token value 60436
table service thread record config interval batch role 29697
batch user port thread response thread user field schema server 421
socket audit port t