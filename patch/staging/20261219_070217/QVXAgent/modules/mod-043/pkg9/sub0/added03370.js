# file 3370 of QVXAgent
ion 76222
query cache client config request schema batch socket patch rollback commit counter trace buffer 34567
config error table timeout field gauge update role metric gauge debug server counter 188
pool query warning stream field field token trace field service 70717
channel handler stream gauge patch error index warning window 88606
server retry role pool gauge record level audit thread user request port 74142
rollback cache window audit status token host stream thread window 15581
patch metric port retry status queue client cache 42281
cache queue config response 94920
buffer warning gauge update module schema session 37085
module pool counter server query response batch agent counter host client 2439
pool interval value schema debug 73588
interval error timeout gauge service status 51644
record pool thread socket host port access record 61674
server update stream channel field audit server report config thread client trace window 79466
metric retry retry table batch query service patch 20411
warning retry debug report access table query agent request 7456
value metric channel channel token 35709
error s