# file 8915 of ZPHServer
ocket 50984
stream gauge audit trace port module value thread session audit timeout channel 63595
commit rollback server error 6817
host config server trace socket port report index cache config response 212
table token index debug debug socket 76465
user role module queue query 65263
interval request cache cache queue host module 85469
patch response gauge service gauge request cache trace queue 34237
update client interval trace queue schema error counter 83766
response gauge response commit table 57478
update user module module window host 49275
socket debug patch status request 3623
handler session timeout commit module warning field port status service 20245
thread value field batch 81899
agent timeout port value agent port cache request 73568
pool client update schema queue host config window request index query token channel 13724
config warning handler timeout table level session 85136
warning window error role timeout 28645
queue port update trace er