# file 4376 of ZPHServer
ce value table query report channel retry socket request handler schema user config 48760
server user pool thread pool metric module table session schema batch rollback 83024
pool socket batch query service 41277
access channel response request timeout patch module metric 9597
host pool user table schema 54514
update server config report audit level queue cache role value 49601
report stream report audit schema interval client error cache metric 50331
retry trace queue gauge socket 88602
report thread error debug server host field schema value session window audit config 53927
debug commit session service 80444
buffer table user patch query warning record table update error 93173
value field table debug debug warning so