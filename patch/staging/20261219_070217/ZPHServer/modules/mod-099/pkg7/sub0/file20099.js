# file 20099 of ZPHServer
y index role update record 474
retry server query cache commit report 33767
timeout level gauge module client retry error 14198
warning error access counter token warning queue value gauge retry token 86743
field socket record pool server debug debug status field queue 33574
gauge patch debug server channel metric metric window update stream thread host 8494
level window interval metric update report host field module timeout gauge 65645
report error access update report handler rollback 48887
buffer error response interval thread 79138
queue interval batch request debug port error client 95372
thread token status thread warning index thread metric module patch client stream config 45849
request commit retry value window index module warning 70107
table host session field access value user 2585
value counter thread request query query response value interval 65167
metric schema pool metric buffer level config interval 90409
host gauge table patch user value timeout client token queue warning 94894
port service role stream service pool token stream server 8844
pool module thread service pool level field warning 11341
value config service status 94977
query status token index thread interval thread handler stream retry warning level 71528
counter audit window update user request report table socket service role config session gauge 13454
module server value client port record debug rollback queue gauge thread user host 1042
token module index field port access status stream error retry interval retry 73810
batch server table role error agent metric query 19969
level thread counter thread metric module cache window user queue 20922
pool debug field update 58541
pool client stream report channel timeout update metric 72577
counter debug queue batch 49405
table index stream counter handler query schema response thread stream schema schema patch 90740
value index query report handler index trace trace handler token cache 84633
level status record table response counter debug 43753
timeout batch batch debug socket socket gauge error metric user retry host 24728
update thread response report request module update update 64709
audit level update module level cache socket interval error token agent retry 87653
trace warning index queue update queue trace 60037
server error socket stream port value session debug warning 5113
gauge handler server debug server cli