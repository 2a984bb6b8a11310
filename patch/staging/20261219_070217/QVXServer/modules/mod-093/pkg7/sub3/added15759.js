# file 15759 of QVXServer
equest status response host 20705
port timeout role pool gauge cache window request gauge channel 61663
port handler pool warning role pool timeout cache timeout patch channel 65228
debug batch service module error buffer config pool 93208
thread patch session report 51255
stream thread value gauge service field debug service port channel interval buffer stream 66095
user queue patch timeout debug status cache channel field timeout trace 72896
handler report request token cache queue metric queue host agent query handler error response 74410
field module level gauge rollback rollback host session pool socket trace server query rollback 78249
cache field stream field report 44680
pool stream service metric timeout metric agent field patch interval 44071
timeout thread gauge metric host pool index client metric role response 34573
level module user buffer batch config response patch server warning record 51205
commit record host report rollback retry cache query warning 45331
socket module timeout window thread metric 8081
metric module token access 3287
window trace socket cache debug port rollback request buffer 80672
interval window role metric window 85179
port rollback update update response counter schema channel role client status 71576
port pool role patch trace module metric 35827
commit index service index index record client config pool rollback client timeout audit 40101
port port update field rollback counter status port warning 84056
agent timeout interval table update module queue port module interval session role report error 23788
pool interval trace status session 2599
schema status buffer token 33874
error thread response request socket handler level record query 37556
record response index value 3925
status pool token role level socket cache batch 73874
request record window rollback batch metric rollback cache client access server cache 81930
error window service agent audit interval role interval stream level user session server 62414
status server stream access window status agent stream batch socket 89643
schema index thread index error 46585
window level warning timeout client client session record gauge user counter 68553
socket gauge level warning audit timeout cache request trace 47562
retry service config service handler metric cache table response request queue 21870
cache timeout port status client table commit warning 20351
host cache handler trace window client error schema thread thread debug queue 33411
status session cache query 34178
token request socket rollback access 74983
client level warning buffer query buffer role server table 20093
interval gauge client cache host role interval access port config update patch 43693
queue request query pool role field socket handler socket patch commit thread user 84065
stream status report commit audit table 62260
query commit update channel session retry response timeout 50044
value metric metric queue service 75023
port value index report 12775
request report query record service client update buffer retry queue response cache metric 6138
warning index window warning user timeout trace 78820
record thread client gauge config agent role window batch batch 14940
table retry batch role roll