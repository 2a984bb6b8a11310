# file 16587 of QVXServer
cess server report 22143
metric patch access timeout field cache 83071
host counter service client session index rollback buffer socket record agent stream 94730
report config module status counter update port request request 5837
request warning user module agent interval user patch config error handler 51801
thread queue stream config pool schema 68534
stream port record patch counter wa