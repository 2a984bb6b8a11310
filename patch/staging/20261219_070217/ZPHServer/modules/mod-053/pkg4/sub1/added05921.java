# file 5921 of ZPHServer
ream batch socket 89643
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
value port session pool request config report pool