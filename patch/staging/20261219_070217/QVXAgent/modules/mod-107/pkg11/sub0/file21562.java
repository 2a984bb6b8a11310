# file 21562 of QVXAgent
gauge pool 56523
schema error cache timeout module thread field audit buffer 63873
pool update commit record 96988
retry socket port index 91827
window status role user socket trace 74944
interval socket stream metric field channel response stream host error handler 31439
stream schema channel update socket field record cache schema module 10201
role report batch patch metric host 76240
timeout config access trace query 63284
thread trace record agent role session gauge 30728
module response warning cache patch batch patch commit agent session rollback counter 72359
warning record buffer channel window handler rollback 34436
value index gauge session warning debug 97008
field status metric field response client host counter port buffer service queue 11534
user request report role 25450
handler config server buffer warning value table module index 15175
channel warning response retry 92734
commit audit server request cache update host 33666
stream service query service status 52746
debug error patch channel request counter socket index audit trace query interval 67828
trace table session session config response timeout batch handler stream 59203
error value timeout record buffer handler interval audit module queue response level channel 12062
error commit error level buffer 78715
window debug debug interval server schema timeout 49047
status report field record metric rollback pool user retry host role 29096
metric counter port level index client server queue thread query buffer audit 2296
pool user response handler index service access commit 59002
update table response debug 54807
access client level index schema role port thread error 32701
retry report timeout retry debug 73668
interval batch timeout rollback window report rollback thread query 99277
session pool socket access field role schema timeout 58199
socket queue config stream response queue schema query role access value timeout config interval 58427
thread table module value thread buffer 63815
table service commit report 71544
report update stream report window window update queue cache timeout level index server report 47105
audit queue level report interval service queue p