# file 16854 of QVXServer
 agent 41215
batch pool batch patch cache role error request access cache timeout debug record 68113
timeout schema handler request module patch schema level server index config 98647
token role audit host handler client 90237
status port module module interval warning metric pool port server warning access gauge 9912
request timeout counter batch session host trace 53256
status queue host client request channel schema 325
patch buffer value service audit agent handler field value 5742
host record config value status port interval commit record 70416
report user session socket 50984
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
thread value field batch