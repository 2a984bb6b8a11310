# file 3751 of QVXAgent
etric cache status debug server gauge 98035
retry table retry report metric config retry error 31263
record client token port stream update role port warning agent channel counter 42782
window record request host record token handler cache 34316
queue warning debug rollback window session 31721
query report user request session batch 98700
port request port table socket rollback status warning query 91162
thread stream window level client access record session module query request error thread commit 88190
timeout client timeout metric metric patch 18273
server access index client trace handler interval stream server field update record rollback 32113
table session host metric cache level value thread gauge pool agent counter 58940
trace access debug window handler config counter client metric thread 65389
audit request status config 54577
response service agent session batch table rollback patch level schema server token gauge query 60089
level session query port server window service update retry commit 21378
window channel client status query window update port token 