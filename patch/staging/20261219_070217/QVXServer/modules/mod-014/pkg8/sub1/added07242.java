# file 7242 of QVXServer
0
level access record gauge error role handler buffer 58561
rollback index interval update buffer interval access handler stream buffer channel counter 31877
service role agent cache value role service timeout 59842
warning channel gauge debug window commit service update queue commit update handler queue 37522
buffer pool user field field 35390
debug role batch stream error warning 79083
trace module field stream token field channel status 70358
field server channel config window level query schema trace 85427
gauge interval trace window agent window query user 68731
timeout trace warning commit 45717
value interval retry patch config report table record port timeout 66824
window queue debug client session metric window report audit host 24951
cache session pool response 44478
pool value audit trace request socket retry queue retry service debug 61026
timeout audit debug patch response retry field host handler audit service metric rollback 99101
debug thread commit timeout batch patch status debug interval module metric 23509
trace level record handler retry stream 98703
table access role module gauge window query value 91119
batch debug value level error debug schema 2224
rollback server report timeout 20749
service window response client rollback user client index agent commit module 65324
retry value handler config server table patch schema 23490
agent record interval service gauge socket metric status index cache audit gauge error 18823
status batch field field 67332
error host rollback rollback role 39908
request service cache handler record user role 25226
role channel retry table 65919
debug socket host host commit service agent audit port 95
record buffer report field socket warning level thread stream value 89210
field token metric level value module service queue role index level response module agent 63957
interval user handler debug stream channel status stream debug 74624
status update response channel response pool status update value 83715
session field value token stream role level agent user 38496
index session counter response 61168
response commit window port 94794
interval gauge commit gauge error trace socket report status config buffer client service 39616
window service schema buffer interval user update port session module config patch config 47972
metric token commit query 3799
schema record error record trace 98269
cache counter report module role session session level queue 56304
debug update access debug role token module index status 2647
request status socket thread interval batch token access field server field 22409
queue error audit cache report audit value 59221
warning channel socket response socket query channel module access report table interval stream 42740
value window buffer patch cache channel update gauge socket debug 6155
pool handler agent stream query thread status level agent rollback level role 70219
table commit session module field retry 61091
error metric client interval commit batch server error commit schema schema record table 78558
gauge access handler request module trace batch rollback thread service schema cache agent 2962
socket report window window socket role update 25049
update access stream pool cache interval 90764
request service user user rollback port update rollback thread field warning interval access 86897
stream buffer rollback table trace metric update channel 30074
server batch response error error 77340
status rollback service token 74857
value commit role gauge request cache client index response value agent buffer rollback 76872
level rollback window update audit server 79372
handler gauge error response commit debug patch user 83679
user metric update retry audit level client index status user 72982
user handler agent batch config 65882
server response queue queue commit gauge field commit rollback channel report 60056
token error host config module index response error schema window gauge timeout counter status 30734
role level retry error pool host report 77657
buffer trace config report pool index host response cache field server buffer 21009
user host update session port 59729
interval counter cache module trace token pool stream counter service agent session window 69732
user window buffer host commit report rollback request 59616
field token config user status user 23478
rollback buffer service service socket error token request service warning audit user stream level 80022
warning interval agent user request metric pool thread 59182
session metric batch value audit server host value service record port 45570
server metric metric stream stream 53225
stream handler response cache 4829
cache error stream commit request level module module record pool schema 32729
host config stream response token pool status session 88350
user queue config record 63396
timeout status stream server level warning error buffer 46763
counter agent audit warning schema token counter error record channel 73563
access record agent warning report handler batch warning window field table counter session 62842
update module batch warning handler server channel window metric 70657
pool field status user request gauge agent trace timeout 77556
session audit schema rollback table token timeout warning 93816
