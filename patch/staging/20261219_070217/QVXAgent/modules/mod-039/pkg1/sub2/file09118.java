# file 9118 of QVXAgent
 debug 13790
batch config request config update retry request trace thread metric value session 8127
batch service access host update counter field patch role pool audit interval client 67705
service interval batch retry stream host timeout 94211
response session server warning 26323
channel value port timeout schema metric value server handler stream audit batch config socket 2707
trace schema channel service queue 90591
metric config cache rollback batch user 25059
rollback patch debug rollback table user module module client index buffer access stream 63980
handler value warning timeout schema report stream audit config 95775
warning error handler rollback cache module request report server record interval value 37748
counter thread counter access host level service host session commit rollback buffer query 36114
batch audit client patch interval error role patch retry warning queue thread access thread 32951
channel socket 