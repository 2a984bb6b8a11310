# file 790 of QVXAgent
it 78350
agent warning trace access service queue socket table schema debug 48103
metric record status patch 68070
channel batch table response status pool counter 89449
window queue cache update socket interval batch user interval record host 84422
debug schema handler patch session user response service trace batch metric 33513
session module window timeout update status server handler warning commit trace client response trace 30608
thread queue role batch session host value audit commit config port 59690
interval counter response audit schema patch stream 9476
report level rollback index channel trace commit 5964
buffer status field level cache queue server debug host update query 98358
access cache report schema debug 96399
thread service level handler socket buffer thread audit channel report table 3241
status debug status handler stream host status retry gauge value rollback 41292
request report access agent buffer rollbac