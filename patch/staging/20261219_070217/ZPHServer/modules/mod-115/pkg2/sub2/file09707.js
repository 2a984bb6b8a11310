# file 9707 of ZPHServer
s role pool stream user counter token audit user 94108
gauge module config agent handler user 10177
role window token queue buffer report 63681
access cache update user cache index handler token 31145
update channel port window counter commit patch request 5293
rollback thread role stream agent client pool role table handler buffer commit cache thread 31363
cache service access access 55231
socket error request level query service metric server error record batch cache commit client 38837
token retry schema timeout warning index debug 69456
channel buffer rollback server status thread window module 42379
interval config pool queue field cache config session pool 80698
request retry trace warning 2722
agent session user channel session role patch index rollback agent 54155
audit index index metric counter patch 64024
metric token response handler config audit service commit role agent 49239
channel module level field batch metric 89539
pool role response service client debug value 40719
response table client module server 39349
token role response schema 65668
retry role field rollback role buffer handler trace rollback value status token schema 92847
warning status warning commit level window query 66137
index agent level host queue 82193
patch schema value query token server buffer response rollback 547
rollback trace session service report report user audit window patch batch 55699
debug table session report record value stream socket batch session 