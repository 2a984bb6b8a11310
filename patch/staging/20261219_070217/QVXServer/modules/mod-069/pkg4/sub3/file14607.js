# file 14607 of QVXServer
te value level warning request gauge table gauge level 4728
status rollback buffer queue status 22905
schema level error trace value batch 70398
metric queue user update value rollback queue error 58777
client response stream record service response stream metric config service trace patch report thread 74415
status stream status pool batch 84862
patch debug debug config queue field config query table buffer error cache window 39277
agent client level debug 88409
queue metric buffer patch table status server 98440
query channel audit query patch counter 48356
request pool pool user batch client trace 59388
update user debug module table gauge batch 71006
host stream index port request session batch socket rollback index response audit service 77653
index index error query status port socket buffer counter counter module update index 56882
host pool handler role index query socket retry agent rollback 4765
index response thread agent thread token field query request warning index audit interval user 48631
module client buffer warning schema retry counter 68593
config interval value token stream socket timeout report session client 24725
access counter cache counter cache warning commit debug buffer 76991
status counter status socket value debug agent session cache queue retry value channel 190
audit report trace cache module batch response 84756
pool token commit audit config trace 3041
session buffer interval cache record cache role status gauge record table queue 19048
agent value value buffer field 54184
counter query commit agent 19840
commit value trace batch record value buffer warning index retry host user trace field 32438
patch field requ