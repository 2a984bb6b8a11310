# file 7268 of ZPHServer
 field service pool debug socket error token audit counter 12085
port debug warning batch config update patch stream socket retry trace handler level access 32034
value gauge cache interval token 62726
service patch batch request 52342
user host schema session table trace 20618
gauge gauge role stream trace status 91102
retry response interval record metric socket gauge debug commit counter metric 69106
value table batch rollback status field table audit module ag