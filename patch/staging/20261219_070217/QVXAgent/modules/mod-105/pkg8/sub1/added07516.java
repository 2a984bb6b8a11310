# file 7516 of QVXAgent
role interval role host rollback metric 37323
record timeout rollback retry socket 29545
stream metric field access stream gauge socket host response module metric 70829
trace trace pool host channel queue cache record window response batch 28694
metric rollback report module server 91449
host schema table record 2207
status window window cache metric token value level 77930
server user stream token 22340
patch schema retry handler service agent table value response level 77622
commit window index stream retry interval config commit request interval interval stream 35426
token commit counter level thread commit index window 72874
commit agent channel server table response commit thread client query 52585
update value patch timeout status 43115
role table field service request 80612
role commit thread rollback interval access index 33563
error socket trace response response schema interval 83334
server request session response config client 78890
timeout field interval counter interval module 85018
service gauge index service stream metric 20862
buffer token value agent error token queue schema host thread record status 69962
level cache metric error channel handler access metric port 59668
audit thread queu