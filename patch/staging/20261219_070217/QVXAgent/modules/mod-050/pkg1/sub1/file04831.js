# file 4831 of QVXAgent
ream 10973
window buffer counter module level user config port request status 80769
retry port rollback metric 36575
level client window role access retry host batch pool window commit update 74895
retry rollback channel module port token server window interval user buffer response status client 71137
request config status error gauge query timeout 76063
table value report error stream 35319
schema commit access report 31088
request gauge role channel 1097
level stream error table audit counter schema response token value user 37988
record response gauge status request metric 64180
response metric user gauge config port user 64512
retry config session debug queue table audit response warning retry 42416
rollback report access user audit field session interval window update 31982
report record trace module 1882
interval index buffer handler report status pool status table retry report config client value 30524
host stream metric buffer client report socket table module 42403
request handler debug port audit thread response batch rollback client audit metric record 36972
counter record channel host error handler update 32661
thread request query update config table gauge socket 77776
pool batch access stream 82703
user value request table retry status error 40425
response field error error handler server retry status commit stream commit module 15283
counter handler status batch buffer response 77476
error config server batch port 76319
audit config timeout client debug queue module request error role schema error rollback 11194
counter stream token user batch request query audit trace queue gauge session pool 57701
interval token buffer response 70105
update table table counter value index 37200
channel window request config metric timeout metric role batch port socket cache value token 71695
gauge report handler thread 33139
service queue port table user buffer pool thread metric 82583
record audit request request request debug request field request service value 90895
cache host stream config gauge record access table server config warning value record 32025
token batch table patch index error 90058
window session index rollback access service token schema schema agent schema value request commit 57966
report server batch response gauge schema cache channel status request field 71569
debug value session error debug debug patch schema 74994
metric host error access access field 45937
index service request metric audit 65919
handler update module warning audit module batch 45500
field client schema client 38913
patch table warning response agent channel 7808
query record service schema level stream queue audit access config 86506
service record cache commit commit handler 84958
error counter level commit level stream interval query queue error gauge host user 41636
handler service batch 