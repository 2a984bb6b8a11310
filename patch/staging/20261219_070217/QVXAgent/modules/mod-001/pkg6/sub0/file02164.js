# file 2164 of QVXAgent
port request port table socket rollback status warning query 91162
thread stream window level client access record session module query request error thread commit 88190
timeout client timeout metric metric patch 18273
server access index client trace handler interval stream server field update record rollback 32113
table session host metric cache level value thread gauge pool agent counter 58940
trace access debug window handler config counter client metric thread 65389
audit request status config 54577
response service agent session batch table rollback patch level schema server token gauge query 60089
level session query port server window service update retry commit 21378
window channel client status query window update port token session 24239
port handler handler timeout handler response rollback cache debug counter error field pool port 80090