# file 758 of ZPHServer
g handler server channel window metric 70657
pool field status user request gauge agent trace timeout 77556
session audit schema rollback table token timeout warning 93816
window server agent retry 2347
server status window buffer channel retry request level service queue 93591
cache status warning stream 69556
response response config report warning debug user response metric batch role pool 80709
response debug metric user queue cache 49643
value error report buffer error error status update client access warning update access 79016
access status access channel interval schema counter server record 8021
config field client field 60089
config access error timeout response access record trace queue 75521
level audit session value config user service host server update 5072
update buffer status query queue client value schema port token 65017
service level window user cache index 40245
session client port server queue retry retry 81029
server warning schema update timeout channel index 75964
client user channel request socket warning warning socket channel patch query debug module cache 473
socket thread user request access status error user queue level warning update handler 42391
buffer thread module client cache update config 62512
buffer port audit update audit metric agent host module table cache rollback patch retry 97962
debug error commit window service debug agent thread query record service module audit query 11219
retry role trace port schema patch gauge service module 27862
rollback request retry client commit query socket warning token rollback batch client 31918
channel schema schema client buffer patch response session response 48388
thread status response status trace commit warning 64129
interval timeout thread index value report retry buffer 5433
queue schema record timeout patch schema response channel trace 98300
rollback table stream batch audit config index metric debug queue metric token 4056
buffer client response batch level 65583
patch handler batch update channel user level 39347
buffer status request pool record thread 57459
request gauge retry pool interval batch request token patch status stream interval gauge commit 16358
port stream counter rollback client gauge batch 58049
error request counter trace report batch channel trace 28909
value warning stream update table field server request request metric 91441
field rollback request schema audit rollback level 43378
level audit session port interval level 16441
handler rollback field user service client socket retry token socket 44533
warning field client response service update value batch buffer module 37243
query commit warning index rollback buffer queue level token record session client audit handler 24247
error handler schema server access commit audit index timeout handler cache 87895
stream service value agent response request warning access response module socket status thread schema 68410
agent batch patch warning 80365
service level warning queue session cache cache service 95858
channel value audit trace gauge audit audit status response cache 11908
client patch patch warning field timeout gauge value response 54257
pool agent window schema gauge role thread service agent trace server index patch 6327
access patch metric thread config commit status config server 48519
thread session role token config report channel value request module config batch agent client 97971
buffer access table server service batch agent socket stream retry rollback token trace token 34917
report index index session 53919
port patch value patch counter 96156
user agent patch server debug 50723
server token channel session window pool response 60314
session trace request agent handler level table status schema retry 3463
pool metric commit patch agent debug stream config update record 60383
interval thread window counter window thread query field debug counter status schema module 80509
schema schema trace pool stream client 53358
channel record trace interval access status timeout error handler warning 73055
table query query patch error por