# file 22455 of QVXServer
window 91472
session debug socket report 47511
access config patch service audit retry host patch table socket session 79916
gauge update update server socket stream stream commit field session query cache value session 37341
queue agent value thread field trace role channel 98877
rollback access port level stream host user audit 40814
client report update access pool token stream handler interval service queue batch server 41052
port module field schema token update host counter counter debug handler 40021
rollback report query cache commit patch stream audit retry 78809
socket retry warning field client query port 40937
warning stream retry status field 64293
host window module agent request counter client socket response error client host session update 70520
record metric 