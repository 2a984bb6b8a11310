# file 9943 of QVXAgent
stream channel queue error queue rollback port commit config rollback 67980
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
debug value pat