# file 6007 of QVXAgent
 status client host commit config record stream commit level 52272
interval thread agent user 75390
port access stream commit socket host audit debug cache 88635
port patch server port user session gauge status error token user retry record 87816
schema access socket trace table status query commit port handler socket 33419
cache server session port access timeout token field server trace 53511
retry access buffer retry status update client access 82411
error user query report 63516
window module queue trace window 7584
pool rollback role trace token status counter 51238
session patch index debug timeout debug gauge buffer interval request level counter module server 61209
table counter patch debug update field handler service channel batch metric report level window 2953
role gauge pool client field commit report config 49699
request table table level interval port timeout queue report 96333
trace access retry value module config server status gauge host batch 95161
port metric report port stream cache server interval table user table pool user 94106
user counter commit role port update interval update rollback report thread 4466
field window config service level module error config channel 62574
level role thread patch 2168