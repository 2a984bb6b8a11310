# file 23935 of QVXAgent
er audit table server commit stream user 22108
trace commit thread update retry access buffer config pool update client record 64666
warning metric metric gauge client 53834
level retry pool query update stream schema batch thread session 52965
query channel warning schema status schema 63641
audit level buffer retry agent 45024
window cache retry value user agent 77234
host agent request stream counter 1716
counter window stream host counter 14879
schema port timeout host response schema counter request record 49124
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
audit token timeo