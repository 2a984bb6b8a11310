# file 7261 of QVXAgent
nfig field trace pool batch index role interval socket agent 6637
role thread debug channel service query index metric 43710
value service update config counter report metric config schema request service 20919
status schema table client 61999
pool field metric cache 84466
gauge counter field index record config request timeout 33367
error warning batch counter role request record 34414
value queue server commit stream retry stream 11375
port field retry response batch host 7448
timeout schema error response buffer counter agent interval token timeout role handler token 4960
metric token warning port host server debug 12919
service request user audit cache field server index gauge query buffer user debug request 60847
user channel gauge commit 10466
port socket session queue role schema thread queue status commit value 61436
role field config request timeout window report timeout query cache 36752
request channel socket query commit 29989
socket pool rollback warning user user 58562
host report commit access thread batch server 27130
client warning retry pool host host buffer buffer host 15313
buffer pool agent index server thread table access counter trace cache 55844
retry token server debug status commit update han