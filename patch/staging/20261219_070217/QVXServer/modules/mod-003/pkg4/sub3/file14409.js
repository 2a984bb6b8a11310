# file 14409 of QVXServer
ream session 86970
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
error warning