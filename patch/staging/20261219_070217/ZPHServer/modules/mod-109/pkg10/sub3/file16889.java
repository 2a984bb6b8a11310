# file 16889 of ZPHServer
socket rollback trace thread cache queue role 6162
token rollback stream request channel interval warning commit session 53514
socket query value counter retry interval interval 15986
access warning user stream retry module 98269
session token batch commit patch thread commit status module user config 30121
timeout patch commit retry 44801
timeout server query response token token level pool response batch access metric commit pool 80487
audit request stream buffer socket 28661
update commit request field query audit schema host value stream 22644
user counter update session retry server batch port warning thread module status 25325
batch stream warning stream trace record stream status report request schema window gauge cache 74520
host warning response cache service table report trace 60955
report trace queue audit status audit host queue config user report interval 44675
batch record cache counter cache report pool 81174
agent schema gauge gauge field audit user interval access access level 89826
access timeout patch config query debug error handler host status thread socket field buffer 87355
update counter pool port 88482
thread thread role access counter field status schema port 90476
audit response query channel audit timeout update queue server window 61785
update index warning queue patch thread commit status query 93526
role counter window config retry client schema value debug queue config level service session 14647
timeout channel user update gauge schema status retry rollback timeout audit 70454
port value user service index socket request thread schema 41021
channel request record service 76628
port retry pool error access 652
buffer record status pool port index trace rollback debug config counter 3639
service window field buffer 38269
gauge commit socket config warning status index session patch metric client queue token user 78723
access audit request gauge table service host thread 38208
report agent debug user schema interval cache interval timeout client 73678
service channel commit commit request field batch 45877
role session channel handler interval handler server user access interval 92707
channel query client schema port counter 98465
trace interval schema server 11890
debug index module role buffer 83256
host status handler debug cache value window session module record agent 78254
report host user gauge host port update level thread 29718
index commit commit token retry record request thread metric server error host cache 52130
schema server update record timeout value error service 86486
buffer user counter port service level batch role query token queue metric module request 49185
retry table client queue host debug user access field buffer index 29807
queue rollback schema table session retry index port service audit timeout 4681
token level module cache channel gauge handler queue config 5469
field cache metric user thread handler host interval response warning trace 70004
timeout counter debug channel user buffer counter trace user 69887
timeout timeout thread audit 71234
table table queue buffer retry token query channel 43930
port queue index gauge response pool error service agent value 2948
handler server pool schema index audit token session debug batch session patch 95500
role client rollback patch host commit handler warning error interval pool 64341
timeout retry module query window value query rollback response cache queue window user debug 56748
response debug level queue field server queue field rollback commit 15724
stream buffer audit rollback role module audit metric 58451
field response response value schema host index request access client client update handler 58733
table client value trace stream module update token debug retry metric metric 94918
server metric value service gauge patch rollback handler config rollback 33733
audit queue token cache buffer buffer rollback query 20969
client thread pool report socket socket warning window 96778
trace metric interval thread role 34915
value agent counter host stream cache socket level socket report error report role value 98450
interval handler queue client stream index 13355
counter token agent cache socket warning 14729
metric timeout query retry access user config gauge commit 38322
config token port module module response metric trace port service user report config thread 85508
thread buffer field warning client trace server table status 36045
cache gauge window stream token gauge 33882
stream thread gauge socket window 54102
buffer table request counter response patch warning error 5387
update port interval config service cache retry error retry session user socket level error 78802
server interval warning access debug commit port 84312
retry schema schema patch response patch role thread update index 86530
client request agent server thread socket metric warning tim