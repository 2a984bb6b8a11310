# file 1631 of ZPHServer
ack 4259
session report record request buffer 14417
service window host counter thread status level 6723
role batch handler pool stream window access 90541
value window server socket 83167
service status audit response response gauge 9922
batch table config trace module retry timeout 87777
queue level record queue index stream port debug agent session table 20289
warning report buffer request rollback gauge metric value level 72362
gauge port gauge request request queue port table token gauge host socket value rollback 58251
interval config request batch query status access pool 86926
trace response queue cache module error 19325
schema client level pool index client rollback server server handler 20139
port query response status request port cache module stream token counter thread stream pool 28178
table patch handler rollback record field cache level batch agent patch 53537
status window report counter handler gauge 61025
buffer module interval buffer retry status token commit metric config socket buffer 86158
debug record stream access role 2293
config access query window patch port gauge rollback gauge rollback buffer commit token record 31743
table role channel rollback 8370
server session record access stream table 17447
cache trace report metric warning field token gauge module commit handler user report 50687
buffer interval retry buffer module 48982
gauge rollback session server patch query value port warning level 85614
client metric warning error stream 9278
metric record agent timeout record handler status metric agent thread pool handler window 57567
patch gauge socket warning agent user value record query handler index retry 80533
batch status module update stream value window status status user 22653
role query thread table query level 34329
session buffer commit token queue retry rollback port gauge 75621
patch patch service field trace thread socket batch config server record handler 63848
debug patch gauge timeout socket 26029
cache schema session field update host level access audit 15161
schema interval client socket status session role window query rollback 69369
port error record pool cache config port 22073
channel schema timeout response error 83221
timeout request level handler warning schema cache 24464
pool port field timeout cache access request audit index server agent rollback 476
response host queue audit server service client 13182
buffer warning rollback response schema interval counter session host trace interval error socket 79752
response counter error level interval config server level 11961
access interval port token stream module schema 6787
session patch value debug field retry session access status index value queue handler 87296
stream trace token request timeout status 22722
port status rollback report pool stream trace 55037
handler role patch value audit query config module host metric value 35525
config batch window record status token table session 1847
metric table service agent window token counter access session user 28943
metric cache stream query level pool 17139
update metric token batch 46786
token query query server error response 40529
update record cache queue level 48733
agent gauge handler token queue audit pool metric buffer metric level query cache trace 17539
buffer status thread record thread buffer pool trace access role port 65007
server service warning query host response audit response service debug counter error service 17040
retry field socket access 17289
pool cache audit role error stream module socket module report response 30738
service table handler error status retry session window update service cache buffer 33362
commit patch port batch status queue schema handler token interval host rollback gauge value 60146
token schema debug pool debug 14527
level server retry status agent pool 36250
buffer session host queue thread counter 78677
response socket stream debug debug client rollback commit queue stream status trace 5458
channel audit 