# file 979 of QVXAgent
odule request socket query interval token user audit field session 48604
server queue rollback handler batch client timeout counter role session 96743
interval server window session patch 73943
client commit session index update audit handler window metric retry 15766
access audit value channel client role handler response cache patch module retry error 50820
interval role queue queue timeout token module client module thread update record trace client 42505
audit request batch pool thread gauge stream update timeout debug thread port queue cache 45280
stream commit error audit trace response field server 94984
handler module batch queue buffer module server service 48843
host table window audit response config socket agent host 9257
debug token table status error interval 17627
value retry interval stream user thread 68876
host field pool metric rollback trace port index 81580
port level user cache query window debug patch buffer gauge commit error 37877
update audit rollback user 56706
value stream socket window queue counter pool request 17451
patch user trace handler stream host cache batch rol