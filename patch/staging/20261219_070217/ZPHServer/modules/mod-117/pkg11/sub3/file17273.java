# file 17273 of ZPHServer
er 39596
record batch error response server access retry error debug timeout handler metric 50198
schema socket pool socket audit 49387
host role commit schema gauge batch window handler agent schema service 12244
client token schema pool cache value pool stream response query commit 28306
batch schema status role thread 22149
index metric level host 52281
patch commit handler stream channel interval role patch window metric stream 6504
interval socket window metric gauge 70750
token gauge record channel record client counter server stream window record query 99090
query socket rollback host retry index token report client 22910
error request window role pool 71352
cache role patch user module handler index level user retry error record queue patch 28340
response record record handler agent field timeout update audit debug request queue counter 26594
thread commit agent buffer retry response request report access client 88305
session record patch role patch patch commit 2793
tra