# file 20441 of ZPHServer
socket table handler audit batch 19474
table query role audit index session cache agent query stream schema pool report schema 31473
response response gauge counter metric stream level session stream retry audit 76343
audit query metric thread 67767
warning role access cache token server counter value retry thread query window retry 43657
socket retry index client config gauge socket agent config 81005
stream window timeout client index error port report channel server interval handler index host 66254
config audit retry batch pool queue audit debug 45516
access request stream server port thread queue 94469
trace host timeout agent patch pool commit rollback record timeout 61179
thread stream module update batch report index patch update module server 75059
request record token role token 75021
field agent status host token report schema thread config agent 87395
patch patch host channel response timeout status session token batch request 26584
audit batch pool pool cache buffer response audit report window module 71112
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
server update client service interval handler error agent cache 2943
status error index warning 97749
trace cache window level update record query 49190
report rollback timeout retry client commit 1300
module patch config cache handler timeout role 