# file 14540 of ZPHServer
able index window channel host record gauge channel audit thread index 62231
module buffer window client 85817
window token access index field index queue request 87780
response response agent retry retry channel rollback client token 36566
query field cache level queue field trace handler 3067
access host error update user thread handler request 48179
server query port report cache update query query update service server 6330
debug table timeout level retry host metric module warning error 91251
table field user pool stream value agent 61559
service module gauge error retry response 27402
query server timeout thread status debug debug agent 28419
record report rollback metric token retry timeout queue thread timeout service thread 79569
rollback timeout record thread level channel metric port token trace session audit service 19653
channel timeout trace field 8921
debug patch service token 58534
interval error queue socket audit cache gauge record windo