# file 1995 of QVXServer
nfig trace config gauge batch access config stream table 69956
table cache port thread query 26708
token trace user debug module agent role 84006
audit record token debug agent query access patch table 63264
cache index thread response timeout queue batch service trace 35147
handler level response warning record thread metric record 58764
rollback buffer error queue client schema batch handler 38174
patch request record session cache channel host socket 23338
port session socket report value channel interval port interval commit status server update retry 5071
socket batch module batch session access channel commit 65923
client warning timeout patch role token service trace counter record cache 95346
timeout user warning host query queue patch 80948
retry buffer warning channel rollback session token table access service response window access thread 81889
token cache metric schema role stream error counter session metric 47692
config pool thread table stream access thread socket table buffer socket buffer error response 57416
response queue cache batch report handler agent port server metric query 7532
session patch host queue value timeout 70117
thread port user response query window role commit retry update interval session 29206
metric service patch field agent 32488
thread query user interval level 61469
index user session queue stream 71694
session status user server counter value session query timeout field role host config response 87591
update field channel gauge window 15434
batch response agent 