# file 12802 of QVXAgent
ocket thread interval batch token access field server field 22409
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
host config stream response token pool status