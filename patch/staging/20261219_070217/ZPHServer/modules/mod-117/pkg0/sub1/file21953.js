# file 21953 of ZPHServer
 status trace record gauge level timeout commit status value query rollback value 39517
channel role session gauge table status role service debug channel token config level commit 1610
cache query warning service pool 76888
host window debug commit token counter window schema level gauge table config 4926
config interval response patch record client 49560
patch window session rollback response update report batch 14394
update user user debug request 22835
timeout request metric warning commit field timeout patch error g