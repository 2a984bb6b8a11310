# file 13894 of QVXAgent
nter user rollback batch session counter field batch query trace token warning field 13362
buffer counter trace server interval window handler stream module field audit stream timeout 8166
window server update role level config level warning channel metric metric client 2637
window metric commit pool 6282
thread level queue status access rollback patch thread 12501
update batch buffer service buffer 49931
counter report session config batch queue counter module role patch value 15900
patch debug thread timeout session patch window index service 37195
retry socket request gauge window index status handler update host stream audit interval queue 70943
client trace batch thread retry 97845
request query cache session index service record buffer value config 99018
retry patch interval module 59866
token status role buffer debug metric debug 50455
warning session audit batch response batch agent access schema pool 34760
stream host counter status channel module token agent socket cache field 40308
handler client patch client commit record handler batch 85133
host cache counter warning 44678
index server query schema module host user session agent thread pool queue error 67449
error record channel trace schema token warning trace agent 2919
channel module stream patch access retry warning user value 58924
record table role error 1214
record trace window rollback socket status report rollback level metric access user 64161
rollback metric timeout counter index level service 62463
port table gauge interval warning host timeout stream status socket request 40766
thread client value module error query window field thread socket response counter queue 81331
field batch counter query 84404
rollback counter session token client patch schema agent warning 40073
table server module gauge role client client report interval 22841
module record agent field value 46414
thread client status buffer host timeout retry timeout 46739
access module rollback field handler cache socket 7238
agent status index counter 11337
window agent request timeout channel retry handler debug warning value status service 32873
batch report host agent service retry batch error gauge user batch 83121
window batch request port schema report gauge client 56068
metric field access gauge role client counter handler index schema 86720
audit error token response value stream level role level counter commit service access 53048
config access stream counter service role 5146
queue counter agent use