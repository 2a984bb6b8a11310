# file 7033 of QVXAgent
rt timeout host response schema counter request record 49124
patch status update status queue cache warning metric request 22191
session update error value cache role field role schema thread update request agent error 41527
cache service pool buffer table value service update handler query request session agent debug 72927
interval queue interval client update status window host warning query user user index patch 52093
client metric schema metric gauge table rollback warning 72014
request token window port patch agent 30419
response metric record gauge commit field server server window error 39544
table token role client response index 77536
window service client status level queue counter user interval counter warning 15106
thread schema access commit channel response session 8156
handler port gauge rollback 11723
response status status user commit 57726
server session host access record role socket request stream field queue commit field metric 84768
host agent request port host request status port agent field agent 41355
counter channel index agent table query 93061
error role record request 98453
request token warning handler metric buffer metric service stream client port rollback record thread 1623
warning gauge patch interval 53145
response value timeout query field window token gauge 94556
cache user pool service field report agent 33989
audit token timeout access record interval 44545
report value report debug response window 72016
queue schema trace audit cache cache timeout debug queue metric 29204
report field response role record socket config token timeout 53411
counter query client queue record retry update level cache response window batch 80334
request access level debug index handler token buffer user interval 36987
query record config port commit request port metric response 90363
debug socket config record value role field client queue host user audit handler 63397
stream trace module channel client thread 84677
token patch token interval index audit status warning 83711
access buffer window query token metric report schema queue 52702
session service token update retry service status schema 63505
request debug client trace cache record 21406
cache thread gauge audit debug rollback buffer 72511
request host status pool warning window host record 97531
warning cache update buffer trace stream 50992
index report index record retry counter 59225
update module update patch service queue server record window 38980
level host server commit stream po