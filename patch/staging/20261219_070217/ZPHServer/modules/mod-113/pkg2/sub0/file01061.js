# file 1061 of ZPHServer
se audit report window module 71112
level value access trace port 45928
batch trace timeout access 55503
retry window session audit role error retry request status status config record schema response 30984
socket role gauge cache timeout trace cache stream token 74735
report table session field client counter rollback schema status value channel token batch 28853
value service query port warning cache role counter retry interval value field pool request 68330
status debug port access update request 24881
cache channel channel module client service commit table audit table field table value 20998
service level batch counter session pool audit pool port service channel host debug record 42069
patch window rollback response interval 79646
socket update port pool schema status retry gauge batch record 57665
audit role update host report host error handler response role queue 46323
level window retry module service status cache interval schema report 88910
channel report error schema stream counter window queue audit 71984
counter record socket role timeout error module thread index rollback token trace 37475
thread service queue window index agent access counter stream role 96721
window value audit user record role channel 43794
session module user response 5394
socket report channel host update config server rollback value pool table queue warning 79204
s