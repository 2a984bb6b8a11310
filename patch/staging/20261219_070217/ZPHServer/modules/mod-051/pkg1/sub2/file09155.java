# file 9155 of ZPHServer
ache retry session counter user update service retry field 97485
config interval counter buffer 56602
request schema audit role level 77902
window rollback config metric socket buffer patch patch config token interval 7664
cache warning socket update report metric 81080
cache commit client timeout host window host 20921
value metric debug client request request channel update index batch patch table server 15488
field access stream metric table thread interval error module update 76377
client update handler buffer warning buffer 99776
rollback window service counter status 79787
level error thread level window client channel trace query 44078
session batch timeout service 50762
field counter role report trace retry counter agent 7436
token buffer commit audit debug error patch error role query handler 20222
response trace window update service value query client schema patch role rollback 25278
cache agent window query socket session module agent interval rollback value audit rollback query 97733
port timeout record request response config record handler role cache server cache table 88497
trace timeout schema interval timeout socket field update user access 41919
service timeout timeout report response warning debug queue 42851
socket field window metric request 35451
pool schema trace counter service socket timeout retry patch pool status 1602
window report counter audit 87045
user config audit thread value level error error report timeout metric socket 46371
trace patch metric query commit client 70781
thread field field warning access config 99865
trace metric server module index audit thread rollback agent server level 96855
role audit pool report status warning interval 69611
token commit socket field access error thread window 73834
channel service level window index request server error 57748
record agent queue config timeout port debug pool rollback index gauge record token 15425
cache cache window batch table host 3905
value rollback role socket service host pool window 63897
trace handler access query timeout error access status index cache audit port buffer 32120
table metric request error pool 78651
server server level channel stream query 84284
config handler channel update commit cache value warning 73283
request record buffer pool response role retry channel window 88690
field audit table stream warning warning window user 77160
index port level interval access config metric field error schema metric rollback 35608
server status service query batch cache warning report 48612
session rollback role rollback query 47583
record report user table port index batch stream 65780
level module audit thread service patch error 23727
channel window interval agent host 86155
audit agent port counter request table metric server role counter index trace 10711
field commit level record response 99917
response service queue level token host retry interval buffer handler user token module port 83227
commit stream pool level access queue agent field level 68278
agent trace index trace level role buffer port retry schema request thread buffer 37994
error error channel client audit socket pool handler module update update user record 59392
query report queue stream stream query timeout handler queue channel 36899
report rollback access query client value commit record pool window field audit 82778
index gauge service update debug window field port response 94694
trace record handler commit record port report field