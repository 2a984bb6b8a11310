# file 19491 of QVXServer
nfig request response metric metric token timeout audit request server 29743
cache response field client 29659
audit interval config buffer buffer module interval timeout socket patch 89494
counter request level agent record commit role commit queue token 20948
rollback config field service query queue 6604
host role status retry timeout audit cache patch 20088
value cache index update error stream host table index response timeout query config 11263
port socket warning level gauge query warning retry 81347
field status agent socket buffer patch batch 20800
thread schema session update table batch record patch rollback trace user thread commit service 19474
user timeout value user value config retry record thread field 6174
counter audit debug batch queue value gauge role session 47467
error report handler query cache request user server interval gauge host 26752
cache service retry timeout channel batch retry response queue 70738
client query warning handler socket report gauge 4940
report interval client cache timeout level gauge error socket server audit update 19195
rollback counter cache client rollback 19485
commit error audit user role error pool agent response queue query status status counter 51111
socket schema value handler status channel request 8933
stream batch response debug cache 25579
role interval socket socket table trace value window 73546
interval server patch token service batch cache config debug patch field 40006
metric host queue channel request module report window warning trace user 36776
access buffer warning pool host response status warning channel metric commit 75368
service session config buffer timeout debug queue interval config debug metric audit update 10624
batch access thread metric 12
error index value agent schema interval 86366
access query thread metric 47112
schema config agent access error 50382
metric gauge user role warning stream batch thread commit patch patch 95289
gauge port client window port client cache report config debug value 42782
debug token commit cache access cache field port handler gauge request server 9370
gauge report response batch level agent interval config status 22075
rollback 