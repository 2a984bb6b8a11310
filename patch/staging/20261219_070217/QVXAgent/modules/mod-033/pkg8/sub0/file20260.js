# file 20260 of QVXAgent
 response metric audit 13269
module channel pool trace index counter commit handler 64858
error debug timeout value 86334
interval config index stream 92451
error module trace pool audit 78081
user audit host service interval report retry 94576
channel access debug channel cache host gauge counter server field session 4998
commit query debug retry audit config port update agent commit config 2496
server access host config config 29663
record queue gauge debug field gauge debug agent batch config 8194
index service timeout channel socket config module session update 92832
pool commit index access update update value gauge response channel server service interval thread 10205
port metric retry cache timeout channel role thread table 12463
counter interval session interval patch retry role server stream 95456
query rollback trace port request thread service record request response client server debug response 95392
stream value stream channel queue error queue rollback port commit config rollback 67980
field socket gauge timeout counter 25806
agent host trace warning commit cache window 29536
stream handler pool schema update session index response port stream trace metric status 78247
record client host stream cache config 76382
report batch cache table server user server 8342
counter gauge socket value pool warning update metric record 40558
level warning field pool schema status access 7496
audit window user level index thread interval handler warning error table debug 59030
access counter socket thread module report response agent warning status thread 10020
agent channel access trace access token channel 93070
patch access session buffer timeout status 49298
patch queue retry table user channel 84457
access field field request audit trace socket user level window report token server 79313
query service update socket 66924
debug value patch access commit stream handler counter table report 78920
index queue table error channel batch queue host request query agent warning channel user 98551
token rollback gauge cache index query host pool module 29585
counter interval port record