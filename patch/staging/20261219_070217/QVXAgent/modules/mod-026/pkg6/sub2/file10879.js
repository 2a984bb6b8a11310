# file 10879 of QVXAgent
nel stream socket socket 39469
rollback socket retry role batch table service thread status 19293
level role access user config client thread patch response report 3164
session port session interval patch status queue 49136
server report commit field batch table stream thread server field batch error 15696
update level thread host status metric index buffer pool counter 50487
audit counter cli