# file 4304 of ZPHServer
module service update cache interval buffer channel window counter query warning 34641
pool interval retry port debug commit session 30891
table metric pool update cache warning field server config patch counter debug config 16345
field value queue level metric access 62294
warning timeout cache host service client warning host commit 69179
agent handler query debug 43442
batch counter socket thread trace session token report 29369
batch client service report interval session audit audit 82619
schema query table commit user response 19511
module interval service user buffer handler module warning status report 78055
thread user gauge status debug b