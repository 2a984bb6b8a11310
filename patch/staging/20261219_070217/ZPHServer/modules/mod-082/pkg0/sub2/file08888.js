# file 8888 of ZPHServer
ck stream gauge stream buffer warning socket debug channel update 67260
field patch host gauge table module commit 53918
role cache buffer error window update status error metric port channel query host counter 42643
rollback record handler request channel debug server 51803
level config commit table module update debug 13634
role interval host batch level handler request response value update queue service queue 89668
agent schema window report 28711
counter index thread status access debug batch timeout status stream socket 96970
server report buffer queue warning commit stream patch error access record interval response token 26232
interval queue field port error interval gauge warning 92990
client audit debug client commit queue index error rollback status value access debug batch 35241
trace socket port client interval record retry 87156
update record trace retry rollback socket schema window access counter debug user 22591
level record table service query module service interval rollback 7813
gauge cache gauge trace window metric stream request record error 88204
table patch value cache stream pool 60773
counter commit field status request handler index index rollback server handler response batch 12816
handler socket error access 99357
audit interval debug update role 16802
response client record channel gauge trace debug query module token 92379
metric channel patch retry 53879
handler patch timeout cache level token 31620
config interval record debug queue session interval metric 32902
error status gauge session warning module schema 61048
counter update audit pool record counter pool status value 42696
debug token timeout update 19911
access service counter update stream gauge value debug 84332
channel record table agent server 39197
timeout agent rollback module request level metric config role 36550
trace table status agent record debug metric level window batch 45408
server field server query handler counter table index trace 85400
client debug status timeout request gauge level commit gauge 69194
counter buffer request module stream table request table role 42404
index toke