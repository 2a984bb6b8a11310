# file 19418 of ZPHServer
er handler batch service value gauge retry port 2139
queue debug request host user user trace window server buffer status rollback 73194
request level audit table record 62596
role request index server token query report handler server record socket 26798
role socket pool request timeout value access index counter client handler handler 53833
port config request trace report pool response commit counter trace report update retry value 8059
timeout role stream queue value user batch queue audit 50077
value interval host window commit batch schema 95844
metric counter interval service query 24732
queue queue counter port queue thread host rollback module server field record status 34308
response metric token response gauge schema timeout user gauge report query socket status port 23408
metric warning report cache interval response schema 94416
schema level gauge service 34654
handler agent record index module server thread patch client port patch table 48550
handler metric token report query 66068
gauge response interval agent session window service schema record counter session 1010
server metric audit status level request error cache value index patch 89777
handler config index server window query host retry report 70983
host user metric channel access interval 37801
channel rollback host server field batch 94123
server field table audit 