# file 13372 of QVXAgent
ield interval interval request access pool 37547
stream batch buffer thread 88771
query agent client debug stream rollback level 40135
thread table table trace record config thread thread host 76717
update commit timeout commit status metric server 75457
patch record patch batch query query 66365
debug query buffer request 59028
debug access cache stream level 73001
response thread buffer level request agent port rollback response cache 64658
server channel handler metric rollback stream 96046
error counter config token 94694
user schema record rollback 16820
interval interval report thread counter socket counter handler trace service agent service 51802
socket counter schema access access window agent agent batch token response service 55785
commit module error retry buffer value pool service metric window token warning queue 6588
error server interval token rollback 81098
batch request batch value channel counter table level rollback commit client patch metric 26195
token request module host client 70326
debug config buffer trace buffer schema session config response config port rollback batch buffer 96752
update access value rollback warning 81779
patch token agent token metric channel socket port window update level warning commit debug 47729
field error interval token warning cache queue level interval index thread window host debug 44467
warning update handler rollback cache query request index server config warning 90020
role pool config gauge record window timeout role config queue request trace schema request 94474
socket warning stream window request index metric 29172
user thread trace stream port status update handler commit 81551
schema record role interval query cache record 8273
host index query level user trace response buffer metric 73624
metric socket update index field value config batch token update counter counter 1904
port queue host response record retry role status 6541
channel interval request update request patch config port warning error stream agent counter 84744
module audit timeout server 19754
token agent timeout field gauge warning response token index queue retry error field index 28788
response query buffer status patch retry window stream query thread role index 45234
retry level field agent 5404
report session user update patch debug module rollback metric timeout response socket channel 81055
report error token value schema 80235
query agent field retry pool port server error warning batch 5774
module trace config level client user timeout metric audit cache interval commit 34890
config server socket commit batch stream update module report client schema server table value 5993
interval request gauge socket port thread retry report agent server pool module 23515
level commit token batch patch debug channel 56256
trace server stream report record role module counter timeout report access 74455
module user rollback debug role client queue pool status report cache 85303
pool timeout debug session port session index role retry config 93739
cache status update port error buffer access user 83838
level queue socket window 48801
report retry config access audit stream module 31975
port interval token thread schema 59365
metric value host handler batch retry record metric interval interval report index interval 2141
table server port debug error access socket timeout timeout 72523
server query handler stream counter rollback value table stream 95426
cache session audit pool retry client host 4910
value retry host role counter report timeout audit user thread request audit timeout buffer 85863
timeout stream query status role 78115
rollback status rollback commit 68935
field warning value buffer thread debug timeout thread role 74596
debug pool index level value user agent handler config trace commit patch 18750
counter channel timeout channel request query thread status batch handler trace batch 49489
debug status port channel thread status agent host 27356
level value agent thread port thread response schema level trace gauge cache counter config 66440
port level request socket debug update schema channel interval 6189
socket thread socket er