# file 6108 of QVXServer
ocket table window record response 46769
patch access response value query report retry module window port 35121
host response response session value config window module buffer server pool server audit level 77863
role trace record interval port table host service table error thread user service 86011
agent value cache schema 76610
metric value warning server service host access debug config field agent module 94861
warning gauge handler error warning rollback channel queue 73890
client trace report schema rollback gauge session gauge patch token counter user interval 11962
service table queue port index trace level commit response commit 91974
user service level token table trace update server gauge metric 76872
window audit pool pool retry 40669
handler audit query access query trace queue 40572
record gauge channel retry debug channel 54769
report interval table module rollback role level token module session 17613
timeout record report gauge record report cache queue pool role client 55511
response table level report socket 85486
trace audit agent audit value schema server rollback commit client 60501
level status token schema schema level debug client 4335
server audit table index response 78448
thread request warning thread report error update batch thread retry window 83089
stream status client request query pool service user interval debug table table 81488
record thread debug server gauge gauge server timeout debug 50747
service value index access 88002
commit server request field 64809
query warning role client 12564
record config response rollback config config interval thread access rollback level port module 5343
response role counter service service user status role 6696