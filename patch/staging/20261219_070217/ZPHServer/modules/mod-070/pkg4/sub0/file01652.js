# file 1652 of ZPHServer
 debug index gauge update token pool thread 19085
field user cache socket error config value response service retry service server access 86939
commit schema debug pool response rollback commit host table pool agent client request 63826
handler rollback timeout session interval level pool counter query 24356
server service level cache field 96297
service counter client queue agent timeout 81426
error counter metric config access socket patch value window schema gauge trace status 1546
counter module access patch response warning access commit rollback batch report 70142
request handler queue socket session retry handler user queue client field 35420
session update metric config table 84447
service interval pool record thread handler update record 81616
batch stream stream queue index 23442
rollback report token server record index access window query stream agent 87993
gauge socket queue port record batch update commit 85992
gauge client service update query index token warning timeout strea