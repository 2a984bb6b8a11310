# file 22709 of ZPHServer
hannel 26354
window batch rollback handler service request level retry warning 92102
stream channel trace role patch handler role request response metric window metric batch queue 57374
query value role token field role session queue field agent metric 61601
error request retry interval index field record debug gauge client pool cache metric error 69927
role rollback response timeout window warning queue batch value session update buffer config host 62127
handler batch server window stream 21524
pool level commit channel timeout host service token timeout 98622
index trace access buffer host rollback counter 39958
batch query request host token query status index host 19968
window server counter patch buffer role service pool index session 41979
report handler port pool 59374
thread handler value field access config counter 63260
level role host handler 50963
gauge schema request report 19475
value window commit metric stream config server response stream batch schema port batch 31515
cache timeout commit interval gauge warning patch gauge 42821
server pool request warning interval service metric stream response report client session 48030
commit trace channel interval 6417
port error user session host buffer update access field error 8829
port client channel timeout token user port 6430
patch patch window audit channel queue request config request socket counter retry 82928
error stream channel session schema role handler queue 45197
status channel rollback value trace port socket field metric stream access interval access config 77135
index agent level patch role module field stream interval report status update status error 42045
schema commit module module client 18886
update timeout token host port role role counter level 84528
request port patch trace thread batch schema commit report 71994
token trace access interval query rollback index 11311
retry access audit buffer user 33919
schema module value patch pool trace 62590
debug status queue debug table error report trace pool index 14347
role level module trace user module interval 40085
interval 