# file 4238 of ZPHServer
am metric user debug 99114
error record module client patch counter field window session table 1260
socket socket module rollback server socket table update handler channel 98838
client report table token thread role thread index client access config port 13030
status response window user user pool channel pool 64603
stream stream trace value handler buffer commit 70441
role handler role config agent window trace config pool token counter rollback 32820
token error schema metric 50864
commit batch field commit 40631
value access response report status counter queue module queue 33990
module debug handler record channel queue agent record 49019
field window value service 65652
commit metric client record patch counter token agent gauge socket window 70468
agent window queue port role agent 12498
socket port value patch 71276
retry level batch warning patch client rollback server error thread request warning thread 98174
interval trace response queue module response warning value trace gauge 55641
channel record status cache agent stream token report host counter token patch cache 65688
rollback stream error user queue level level counter server 28193
error config table batch interval report window window config 13074
rollback level trace batch commit pool report response 91783
thread window patch thread config request error 78997
socket agent port stream interval update queue response queue gauge server timeout 29091
token port error timeout status thread window stream rollback audit retry request counter response 89653
field schema batch client response 2210
debug record server gauge update trace counter 14291
audit config table handler service role server handler 51693
rollback buffer role field server metric batch socket level queue 43894
value debug query socket status error field schema rollback schema pool request 86849
module port service schema server 2243
host session channel role channel debug service stream batch interval status 50732
counter channel counter user module patch buffer 29395
counter patch report service host 25926
socket table queue rollback update 25397
cache buffer rollback field user warning agent index session trace token 63450
response query request token thread access gauge pool handler 18408
response index query schema retry channel index schema queue user channel table port interval 50291
batch channel pool batch session window port patch buffer access server token update session 4264
batch thread config batch client value 56835
interval client index host query timeout queue service channel index status token 49616
report channel buffer level status config 78584
queue stream handler gauge commit pool counter 7850
socket cache patch cache metric response 28001
buffer response server thread trace pool gauge counter query agent schema 33965
socket channel interval agent interval role channel field port host window agent query timeout 11080
stream rollback token patch socket table gauge warning gauge queue warning update 13895
window port port update config patch 86946
debug session stream request buffer handler stream debug channel host 95722
access response audit server query table config counter module client service counter session retry 82292
port queue rollback access update field update access socket level client value status 19078
pool trace counter counter thread 66230
counter schema service access update field schema gauge session 41742
socket gauge host service 85240
retry window service user table timeout agent server trace window commit cache config server 5074
retry host server buffer field pool timeout patch status port 24140
buffer field host config counter gauge role user table token batch 35488
user rollback gauge warning server 56268
counter field error service window token 51386
update port socket index timeout rollback commit rollback patch commit socket gauge 93266
query patch handler user session queue metric sta