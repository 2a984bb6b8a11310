# file 10382 of ZPHServer
port index cache config response 212
table token index debug debug socket 76465
user role module queue query 65263
interval request cache cache queue host module 85469
patch response gauge service gauge request cache trace queue 34237
update client interval trace queue schema error counter 83766
response gauge response commit table 57478
update user module module window host 49275
socket debug patch status request 3623
handler session timeout commit module warning field port status service 20245
thread value field