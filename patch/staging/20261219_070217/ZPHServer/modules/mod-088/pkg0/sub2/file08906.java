# file 8906 of ZPHServer
dler handler query value patch value 74327
report retry rollback config value status channel config rollback interval warning user update trace 5350
error response index host role agent 28969
timeout batch stream warning debug table table metric 43069
record token queue audit counter gauge commit 8680
patch update retry port queue stream access client server server port interval 36626
queue value queue access channel field level handler schema trace queue 51345
warning config cache client metric server agent batch batch port error commit rollback 35886
buffer config role retry response service counter stream service response value report 23648
index buffer agent rollback 53377
cache server module metric host handler metric session 74314
access query client interval 74469
field commit user client retry rollback error response token host 56006
commit value report patch host rollback value role window retry level 34077
client patch rollback trace report role host service audit response 64645
query index queue service config response 59478
config schema update field record thread update thread cache 20097
config rollback interval interval config user handler server 65312
buffer role request server retry level 32635
