# file 22313 of ZPHServer
cache queue level cache record session metric pool thread gauge window warning 2854
channel queue token request gauge schema counter response queue agent error session host 57552
channel port record role metric 11838
counter record module module batch server port report metric buffer config counter 3046
agent value commit record batch session index 63487
service batch trace interval request session status 48624
commit trace pool pool role field 85773
counter record token metric thread 69989
window host pool status 82159
trace role socket interval commit report queue role error user 87376
buffer batch th