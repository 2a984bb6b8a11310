# file 7991 of ZPHServer
5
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
audit config timeout client debug queue module request error role schema e