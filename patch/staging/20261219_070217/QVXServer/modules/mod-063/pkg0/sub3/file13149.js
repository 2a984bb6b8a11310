# file 13149 of QVXServer
alue debug field retry session access status index value queue handler 87296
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
buffer session host queue 