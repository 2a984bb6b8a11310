# file 2162 of ZPHServer
imeout buffer trace 37534
gauge warning warning debug patch socket client channel host request host agent 37715
update value warning field channel audit table schema pool service debug 4935
record record port port counter token cache handler table 87917
field status socket server patch batch 47832
field audit trace role channel timeout window handler service timeout batch 22013
buffer report interval table host handler 50194
stream token agent trace channel user error batch config trace 82909
level value field cache debug 42975
report buffer host batch thread stream thread trace batch user 28322
report socket queue token index handler metric pool handler pool server 87596
service report timeout audit query stream retry metric request timeout config commit 65828
interval socket field session field socket request 60457
channel field access level interval stream index access interval retry channel channel counter 43780
user buffer queue update audit update error service 88291
cache role batch timeout token timeout pool status 33520
response server batch update batch record metric value client level query warning batch 37693
value port index schema gauge error patch user retry rollback error value 40834
warning host thread agent warning response status gauge metric 91739
value retry host queue rollback batch buffer socket gauge 78282
server service request level pool cache 53521
role warning schema index config patch status role access 35036
schema timeout table thread audit module window request token 3385
port gauge patch table schema pool batch buffer audit 24683
user record socket rollback debug queue warning socket 69126
thread user metric cache schema timeout role server schema error value gauge 37274
audit update record token counter rollback module server index report 49180
table socket error stream socket rollback counter queue error warning update trace window 56102
socket error timeout config query debug schema socket window commit channel 60589
batch warning agent schema report module patch table thread 32456
warning rollback audit token server audit host pool buffer debug channel host timeout 60979
agent counter counter update port debug config 58254
interval gauge port audit token trace 27163
stream channel session trace 87246
debug error level record error patch batch record batch table 73155
client gauge value schema channel cache 96529
channel host queue role queue 81290
level response table commit schema index port metric batch thread query audit pool 39805
error config patch pool counter 25759
access record channel level batch cache level access module report 82218
schema schema handler gauge buffer field retry schema trace gauge thread update audit 73003
buffer record module port rollback warning request request port user 44378
access cache commit thread response report record cache gauge agent gauge handler metri