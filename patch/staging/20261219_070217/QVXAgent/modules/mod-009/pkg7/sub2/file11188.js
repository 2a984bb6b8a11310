# file 11188 of QVXAgent
 debug stream 87112
level batch host report trace level status agent service rollback 55381
debug gauge window report timeout response service role gauge request 64491
buffer server schema socket audit response service 36689
interval timeout field value token field query service service query window module field 9993
window role handler module record queue level interval metric field rollback service handler 5875
audit status trace metric update commit cache field cache level query update module request 51933
retry report query server 47626
client client window field debug queue handler debug schema rollback window rollback schema trace 87885
request user commit counter config window commit server channel warning user thread 65297
trace commit request audit interval token level buffer 13195
role record pool role interval interval server port host record 38595
server value timeout update gauge retry report response timeout 18484
host cache status server debug record error agent level counter queue socket 79039
metric trace config commit warning access role service commit access field cache batch rollback 38717
field session counter interval server 83644
timeout gauge window thread 861
cache report gauge metric 21208
error audit window table request commit audit cache audit 34804
session batch value thread schema pool schema index value gauge 44736
thread level buffer counter stream metric retry 35476
response handler warning service window session query batch 60665
batch field request request user session update metric session port index 17517
index cache timeout level schema access stream audit field interval re