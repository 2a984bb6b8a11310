# file 17885 of ZPHServer
tch error access record interval response token 26232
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
trace table status agent record debug metric level windo