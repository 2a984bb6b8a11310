# file 22509 of QVXServer
ocket access host index update 18300
config index token counter config level interval token buffer 80305
trace warning channel server update config counter queue pool host cache report schema commit 71355
record client patch response value level module metric buffer buffer access timeout 44007
session service module token channel cache value debug module response query rollback gauge 17154
query warning response queue thread agent response stream 65337
commit debug batch server access trace 14497
handler schema index gauge interval access response 30602
commit response module service user query query field service value module batch value 654
token status error commit report counter handler server status 23422
stream query gauge client trace stream buffer 74522
cache module user thread queue counter batch error interval 14584
agent error index host window trace service commit value 47185
field level gauge error field report socket port 26967
stream patch update socket timeout handler 91468
socket rollback window level patch thread 41439
server session retry response session report handler metric gau