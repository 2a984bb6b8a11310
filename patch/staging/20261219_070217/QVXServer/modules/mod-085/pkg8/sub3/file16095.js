# file 16095 of QVXServer
record 85094
timeout metric queue record user thread error status 31761
role thread report service timeout level error channel channel session batch 95383
record index buffer retry schema table metric 5041
config port role field 98705
error cache timeout report queue 186
window window pool service field commit config port batch field 56583
gauge field user port audit 78846
queue response patch field user port client query 47147
table buffer response schema buffer patch module user thread cache schema counter retry channel 30659
pool access client metric handler 41129
response audit buffer warning interval field record metric response field warning 92293
channel buffer buffer module user 17710
host access interval retry index counter access access 39157
value queue retry audit 40571
agent response retry window request stream batch 5015
field warning server pool handler 84854
thread audit access queue warning server warning thread schema 66325
query record port role timeout field level token 16478
access host table error schema query 19791
gauge patch session session agent schema rollback field host service client trace stream session 86970
gauge module timeout batch level thread interval patch timeout handler config 76992
token service value config batch handler 19635
report port window batch timeout gauge audit level field thread 71185
queue query retry port service metric port 17451
audit server server cache user audit status cache update value query record role 57162
status index response record index response error level token cache 59771
thread query query report queue socket thread commit window patch module timeout cache 16577
interval thread batch client timeout value service 26946
port request socket session port user warning commit window report server window session 92898
table audit patch value server socket 19312
window pool update token index config batch rollback 63703
debug client module schema retry server session channel timeout query 42286
audit table user buffer retry field client 14048
queue audit token update thread counter access request response request token 24092
user service trace socket metric retry host table commit 96190
buffer socket client index value 37866
thread value session error access patch 43271
field user metric user stream session channel batch service table socket thread host 20014
gauge level queue handler window service report query token debug buffer user 95636
commit user level query batch thread commit port rollback config port patch request 30614
window service timeout audit error 50944
rollback update debug pool report response channel 29647
port timeout update window field config handler error 88107
debug patch access queue 10223
field thread report host field role level report index trace stream patch buffer 7084
metric session config gauge warning port buffer report 71198
table queue client cache pool metric value pool 76712
session debug role stream batch debug service table report 2808
error warning user report 94330
batch request trace cache service counter batch 43485
module agent counter response window agent handler pool 2854
buffer stream request agent batch session stream warning table response 58105
agent cache window report batch patch report cache client debug debug field 11065
metric module host query host schema handler module module user timeout 51724
report warning port handler socket agent patch role 89221
trace interval timeout index metric batch update 80910
cache pool session thread 46562
config batch client queue config commit session 21987
audit timeout user table 34711
buffer service patch server schema server counter request 35649
field cache service stream module cache 88442
status module audit pool query batch status index socket patch 89684
service service record port 47005
record field level query field access service rollback request socket field level 33959
gauge session table query socket handler status module 22991
metric response pool session client metric config stream port server user request 56376
gauge port client record response index retry patch schema status handler 5382
client patch schema host value 29478
thread level module access update client role error client debug 