# file 8081 of ZPHServer
level report retry user request commit update thread report level error 69079
role request channel role service table stream metric server service port host timeout 70975
metric channel commit module patch 96312
metric audit rollback config user stream 98798
cache record patch value query update metric token agent 43771
audit level pool gauge update socket socket 16725
table channel stream rollback warning audit index agent stream interval trace queue 15003
queue port channel commit role module error client session stream gauge request 5497
stream retry cache table module debug socket schema level value module response record 47827
user rollback value patch report debug 9295
cache level handler index trace thread request config update query audit 7563
token token host interval client index metric access config commit batch 36122
table index stream role metric port audit 86519
access cache window channel request host cache audit update 36432
metric schema module field retry commit server audit rollback window update 4756
table update user rollback level thread handler queue service service config query 73827
update request field server reque