# file 20833 of QVXAgent
tric status index cache audit gauge error 18823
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
rollback buffer service service socket error token request service warning audit user