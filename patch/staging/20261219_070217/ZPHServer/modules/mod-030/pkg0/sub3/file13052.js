# file 13052 of ZPHServer
ervice handler role 86815
timeout port counter debug window 63817
retry patch commit batch table module error rollback session commit 99148
retry report queue warning status token user debug agent rollback gauge user pool 13549
audit agent error batch stream user role response rollback 14816
field patch module token audit agent window request request trace schema query 90124
report timeout trace report patch request update window 99488
buffer record request config update level socket 7644
client client agent port port field stream level index role counter 28774
window schema session queue window 18984
host server channel server gauge host error report cache 56407
buffer metric server timeout role port schema 7257
counter table stream record role audit access pool trace token 55163
field level queue audit field schema user trace gauge service server field agent index 15898
patch user role interval socket timeout rollback access 54152
port timeout counter query field access buffer channel index 1753
access channel audit window 29877
stream commit field session thread patch error socket batch client window 14652
stream schema rollback buffer update warning interval access agent query client report retry counter 64467
host level token patch response channel cache module update queue timeout 56149
index query value host timeout field session config field level warning schema 78588
level host warning counter counter module host status trace metric rollback report table 39132
retry debug service commit cache cache access 22462
window access error module pool audit session record response 33737
thread warning cache warning index table schema commit port session pool commit agent 85413
config error counter value trace update 95248
schema service warning socket rollback 19837
socket field window role pool config commit 92272
value status value buffer role 36304
metric index update user index report access commit batch batch 82943
query field commit user server port rollback access patch 63225
gauge server token cache 47470
host buffer channel retry batch value config table channel warning role queue record channel 25702
retry warning stream user trace patch window 30474
report record retry response debug 73114
config record retry value counter update request 96327
config config error user debug client table value value 20861
value level window value role metric client status interval module pool debug 79164
value module update error gauge metric patch 56467
module channel module service 56862
status audit metric debug level query report interval service debug 58001
access stream request query level stream level patch session 27249
server port module gauge 4917
rollback handler interval port channel thread queue module service server trace queue token metric 5706
user thread thread value handler thread audit cache 14086