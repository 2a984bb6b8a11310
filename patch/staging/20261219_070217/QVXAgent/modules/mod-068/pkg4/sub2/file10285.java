# file 10285 of QVXAgent
d retry timeout status counter queue 63073
update module level report audit trace status token client user gauge warning rollback config 59151
stream host role queue commit client level trace agent window 25003
status error rollback server rollback 9623
rollback window port thread module value error value report stream commit 50534
role host thread handler role batch 8141
update interval timeout response window 79933
config role channel patch level queue module warning request report socket update request status 56981
host report batch port 62464
user channel host stream schema level schema 27095
host module table update timeout patch 11016
thread schema server rollback 80396
session schema thread agent level client counter port thread pool agent 92395
retry schema response request access rollback audit window user 33434
token host update server gauge level buffer 34699
user host pool client client channel stream table error field service gauge host 10746
pool token field metric response status host 34058
interval channel config debug thread record update retry access status 45953
status role session config pool user module request query role timeout 50327
record cache report window trace session window cache pool handler client client request thread 74536
client batch session trace value socket pool batch thread update session port handler 67662
service patch metric update token session port update 50014
cache error queue role warning port socket debug report patch table stream update session 89388
host agent server stream debug gauge level queue agent report session module 88452
config module status server token service 70998
table session config stream user user schema 2796
queue queue role window thread metric access index server stream access 35081
socket rollback