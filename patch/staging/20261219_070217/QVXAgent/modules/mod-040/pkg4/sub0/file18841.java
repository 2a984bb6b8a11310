# file 18841 of QVXAgent
se debug schema buffer socket gauge server 36854
commit server audit audit request pool field session service record session 19398
retry status server service module 9929
user handler request agent record queue server debug cache record 53672
queue queue audit config role 40672
trace gauge commit server 82527
handler patch access schema user timeout schema warning 75253
response request trace gauge audit interval server config config pool timeout 26471
handler trace field window 51356
pool config schema role config value debug channel queue agent session 54938
host session handler service batch session handler value user batch config module field request 66589
status server value field response field debug server counter user 60045
thread queue role channel user trace 74575
config interval status batch window client report 25040
session counter request thread level report module module handler commit 64722
report client channel server handler module access server error request 48381
counter service audit client agent buffer token 37795
record buffer stream audit server status batch module 26637
index debug retry metric field stream schema handler timeout timeout cache level socket counter 15261
metric host metric stream socket request schema service client config trace 43026
access service schema audit module field counter rollback batch update field queue status access 92645
gauge port table status trace host host handler client timeout table response token 91274
record update window request field status response error batch report record 67796
warning handler patch buffer table table channel table 53116
service timeout patch index retry config commit 