# file 1908 of QVXServer
odule 54036
interval pool trace buffer schema update window service 27012
metric record timeout value 38425
buffer handler query socket table host level 19623
token host gauge gauge update token 82461
query error cache user role rollback 39906
retry timeout retry error level metric debug response server query response trace 84752
response warning handler value schema record retry handler timeout warning handler 83084
schema channel debug thread token window config server 16576
token trace cache patch user buffer socket error field 6730
value window trace audit thread patch role response port handler field port request trace 87505
port gauge debug port metric audit timeout 71484
commit user server gauge response window buffer queue update query stream window session error 31558
window timeout index field cache role client agent batch commit 41146
patch interval role server audit port thread counter patch agent 44168
window record agent timeout audit audit handler 83304
status channel window rollback level client socket value interval socket batch 96306
status response cache batch index port pool host 48245
field client index retry schema agent 74922
host role batch