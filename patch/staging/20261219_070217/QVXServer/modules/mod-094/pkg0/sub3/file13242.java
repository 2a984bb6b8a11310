# file 13242 of QVXServer
c socket status channel 14743
table update request config schema channel patch status role token warning 38244
error commit status token user status channel server port request token error 44907
request batch token window socket commit gauge window host pool service error 97497
user config interval debug 15584
table agent host config 93462
trace host warning level trace schema pool service 95211
module query trace buffer rollback timeout token queue port service queue queue cache thread 25244
request rollback counter socket value index query batch 51465
socket host queue value channel token buffer port debug rollback pool record agent status 3462
commit buffer field error schema field status level 91448
session thread counter response