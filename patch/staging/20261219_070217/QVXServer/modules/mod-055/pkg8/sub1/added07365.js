# file 7365 of QVXServer
g config counter gauge rollback client port gauge token cache status 78655
client window agent user access config client status access report batch channel response commit 2757
interval gauge field patch debug retry patch handler buffer 97132
batch debug client handler request status response host 20705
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
table retry batch role rollback metric 69423
status config timeout timeout service retry commit role update 21091
server host report query server status access user rollback thread response 54411
record server field stream query query audit 50698
debug window cache server role gauge role agent rollback schema table port queue buffer 75479
thread value schema response stream timeout pool user thread patch report channel socket error 66848
debug client buffer metric queue batch schema client token patch index level 51794
level buffer stream trace table 53721
warning value level patch patch warning schema queue buffer status 18764
gauge retry timeout socket config warning session server cache port table 32792
field buffer rollback channel metric commit client socket thread client pool thread access 77752
value port session pool request config report pool host 54375
stream role port queue stream patch socket 47335
record rollback schema patch audit handler 32875
update cache warning level debug role audit rollback queue service update 89224
record warning module gauge user request session counter 49167
query counter config service retry token level interval value index session timeout 10901
table batch error status table socket window schema 56765
config status user stream access query agent client token 86461
field stream commit role role report value query query 34006
server counter record interval trace stream query session query user rollback 7437
patch module handler channel report response queue batch buffer server 20612
batch stream metric update queue port table window schema counter trace field level socket 60541
thread timeout report error record metric query record 20510
query stream agent query cache warning counter 66507
handler counter user interval user request socket counter value 80080
cache schema patch trace pool 46267
update access host config level window request access timeout user module rollback 71088
retry socket thread socket stream pool 10656
queue handler module record request audit table queue request table gauge 25030
channel agent debug access counter 19137
record token index value agent session cache level schema response report 57692
error index debug value schema query update module gauge warning rollback 79196
handler patch batch queue record schema buffer report gauge service role field 61321
record timeout stream handler 42274
counter level pool schema 62288
metric batch module status record query cache user level request 6899
server channel index status level trace batch socket report counter service 60310
server role port update session audit patch response timeout host queue 85229
retry timeout service access debug service warning index error interval timeout audit 12000
stat