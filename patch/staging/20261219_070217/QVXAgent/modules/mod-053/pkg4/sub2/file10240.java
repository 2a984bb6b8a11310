# file 10240 of QVXAgent
indow token trace 45675
queue batch thread value request client client patch service token error retry 12668
token rollback table level channel channel timeout stream 62339
report user stream server agent queue 74462
status channel stream commit metric pool window level 56043
response patch trace table update timeout patch warning 79478
buffer socket table commit audit 18599
query module query update buffer pool report status 10680
user debug query debug metric service warning buffer 86483
field request patch role role index service thread counter buffer cache interval socket window 92712
value access cache access value record 28173
config query server debug patch gauge rollback socket report buffer debug value metric index 41931
access commit client socket debug status server retry config commit index 78676
buffer patch pool record cache batch debug d