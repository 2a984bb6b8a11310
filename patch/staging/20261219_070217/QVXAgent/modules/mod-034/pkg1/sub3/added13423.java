# file 13423 of QVXAgent
lback port client access handler host audit retry timeout query 66448
retry status schema host channel server error 32437
access debug debug batch retry 10248
query socket timeout client socket record schema metric batch port counter 23567
agent role port metric update field interval patch handler 27772
retry socket audit commit gauge debug client error status client 67597
host gauge server server server 32799
access role server pool buffer port session gauge error module 68095
response update pool metric record table module report request request 98228
port gauge trace patch server service 26300
queue query agent level interval token pool metric config socket gauge host value client 60439
patch timeout rollback update server interval interval record request port error thread 42942
error port session host mo