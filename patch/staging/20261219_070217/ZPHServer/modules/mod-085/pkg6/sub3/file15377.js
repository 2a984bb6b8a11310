# file 15377 of ZPHServer
esponse index 5653
status server level thread value patch 38162
request query warning table cache status 87112
retry handler timeout channel debug config 58651
rollback commit role user schema buffer 31765
gauge update interval queue debug thread rollback user session window gauge field window 93476
gauge session table rollback channel record pool stream 67311
service audit update queue queue client timeout field port client module batch record field 67185
error stream value rollback pool patch query thread client counter 27656
service window handler gauge warning handler error socket batch table 83897
index level metric batch role 66596
audit cache record trace rollback client session pool module 29750
token metric rec