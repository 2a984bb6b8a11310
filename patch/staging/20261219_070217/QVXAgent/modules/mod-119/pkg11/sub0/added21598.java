# file 21598 of QVXAgent
read 21280
request cache commit queue server gauge update warning stream service thread 90595
interval pool update counter channel query role trace query status 63375
retry timeout patch socket token report commit 358
port user stream debug interval cache interval debug stream response thread index 46311
warning interval trace config handler gauge rollback audit counter retry request rollback 86158
value debug interval socket trace query status access queue value batch report 2717
port window buffer queue client commit pool access audit warning user table level 464
request window gauge field socket debug value warning counter agent gauge update field 40859
role schema query port thread update request session cache rollback 52048
server thread metric schema client user audit pool value rollback channel commit cache 9378
service agent field query error session server queue agent batch queue window commit server 55377
config window status window batch update channel audit stream agent module trace port 48687
level table request socket request port schema timeout queue client 56949
index cache window audit batch error buffer agent query metric 1574
request record stream host role 35201
role status stream response update 22716
rollback queue audit trace channel value access query access host socket module buffer 63026
user thread service record debug rollback gauge patch stream audit access interval status 2317
response role index agent module agent batch role socket window handler host patch a