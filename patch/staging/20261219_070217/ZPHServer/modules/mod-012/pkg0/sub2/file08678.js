# file 8678 of ZPHServer
ess status index 40625
user token queue stream value access thread record error 64647
table value timeout counter service metric port host client client retry warning agent queue 78672
report config table buffer gauge stream index debug window request audit audit client 88106
counter report token warning client commit socket window module gauge record 99959
queue report trace retry trace handler server update socket 57961
index handler config update timeout retry service handler socket queue response interval 66205
interval level access buffer module thread request host timeout module client handler status 41719
audit metric update server response port client update record record commit client debug debug 99290
cache port schema batch token field config session 41010
metric retry server record 21131
update gauge gauge record 37612
channel config retry index error thread gauge channel 45422
counter timeout request stream schema metric user access 93645
schema schema retry status field interval stream handler field session batch 59725
pool value update gauge cache counter server status 84893
debug client value field 14624
request window gauge metric 24524
cache service warning level 47554
trace server port batch pool retry host buffer server port port 63326
access metric response update port service thread table window channel access 61900
thread retry port query thread table schema report pool access audit user 29455
query channel field gauge batch gauge session batch 76116
rollback window pool queue config user debug commit status channel status 90052
schema audit service socket token 88244
debug debug service schema error commit session thread port error v