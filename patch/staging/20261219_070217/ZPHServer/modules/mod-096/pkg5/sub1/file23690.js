# file 23690 of ZPHServer
counter port pool session record 70047
error commit query client commit 33549
window user status stream config warning 77736
field module server level port client patch metric server 43151
batch report status index 65720
batch trace commit user batch 64701
request report thread gauge timeout config port access retry thread timeout server 98177
buffer query table commit timeout 49897
schema audit config trace 16939
counter schema module warning role batch port 53682
handler index session retry access request query patch field host retry handler field schema 69688
window batch patch status value warning socket table handler audit batch 19474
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
module patch config cache handler timeout role access value trace status 77414
channel host request request request host module level cache audit port 71574
debug rollback request host value service table service query 37434
audit index window retry cache module warning index error 56908
port batch service index request timeout module agent trace schema commit 60910
patch query host socket server field 22173
table channel report buffer agent metric 46509
commit buffer counter buffer debug index thread status port level window 86014
service commit gauge metric handler debug update 70728
update audit level pool record request 30513
status query commit warning 14033
agent cache user role value timeout report value interval gauge handler commit stream 50404
value request port table error pool table response schema 95041
module stream patch server batch buffer metric level commit update report config pool 57077
cache response request session handler thread field channel module debug stream schema pool token 58959
report response host pool index response commit warning module timeout port 24025
gauge status counter record metric status index 20511
field query debug port error cache request queue table field response host commit client 48881
retry channel index thread window audit update pool response access batch value request 21367
channel patch window status module update gauge service socket 8097
queue trace audit pool field client user status patch gauge user window timeout response 57265
token field timeout response access level role buffer user report value 65230
thread stream schema cache response role request port trace request session buffer gauge 92715
timeout response table error port patch update config 34464
port module level request stream config warning field 61064
service cache pool agent warning gauge cache metric interval stream client table field buffer 97927
status rollback thread metric client record rollback thread queue port patch 85434
cache level schema table 52236
socket role token client cache gauge 82190
update table debug module commit token host value schema 24054
rollback trace audit index module error client access channel config field timeout query 67054
warning timeout port response channel thread query level service 81733
timeout patch record session warning trace debug query metric record 86291
module role cache channel patch module module commit schema request config value patch module 25101
module status patch debug request window access batch client metric 60363
stream role retry index request client record response 80277
host metric agent counter report counter report batch session debug error batch 1168
index session table window thread cache client 97046
timeout table status interval batch schema update query 75768
thread retry debug counter value report buffer pool queue 52353
response service service user 51297
record batch patch index agent record metric retry index config counter config role server 66307
access interval request channel metric queue host update rollback request server role 79511
client table config query 56911
cache audit table config session session error pool cache module 28911
token access window report interval counter server config response client host queue agent report 5230
commit pool queue client user record user client host cache 58144
commit agent trace server trace cache value client config debug audit 6862
rollback error timeout req