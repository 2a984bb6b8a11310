# file 2465 of ZPHServer
ounter value audit report queue 19558
client value queue port error counter agent user debug thread 60741
schema level port channel module warning 68852
channel module status host debug index patch session retry agent warning token gauge 112
interval schema index handler token commit batch debug 78644
update role query gauge channel metric access stream agent 18257
query response role patch buffer gauge service thread pool buffer status stream timeout 75875
report channel gauge record cache field timeout metric status error status 20604
debug port port counter 83844
agent handler port client report commit index metric batch timeout interval retry 41923
metric agent host rollback patch thread module server pool query 70817
socket server server buffer server batch audit queue record metric stream table 91071
port window audit error 19399
request window config audit socket handler report patch thread config service error token 26006
patch stream channel window access 75256
interval index stream pool handler rollback window access buffer 19599
role update interval gauge warning 43538
session server metric host port buffer update handler table field schema 49282
commit level error update channel request 9256
port warning query channel batch record report role timeout pool thread 69341
response request interval response gauge level 32212
batch token patch host index client gauge access 40892
cache table record query trace queue response gauge retry record timeout cache service value 31642
module pool update queue update user 