# file 11764 of QVXAgent
nter counter value record error 85388
gauge warning token status field buffer queue stream audit thread buffer 56545
record agent access gauge response index stream 41727
interval batch table value server window stream port patch channel request retry record index 40747
service stream warning update 34649
retry audit retry rollback report patch agent 41232
rollback queue error cache stream level host counter debug counter value 26261
schema service table client query host user record 44146
access counter metric debug queue batch channel 66666
schema rollback session timeout patch table config service counter report response 77618
field schema record gauge metric debug update user socket 50795
buffer timeout audit port commit report index 71305
index socket role queue 52451
field report error rollback error value gauge module schema client metric 87601
query server batch table update socket trace agent error audit agent field 48532
service client timeout debug batch table 8766
record error value token pool handler thread role rollback 63212
query commit client status index patch module query channel error request counter service 57724
access stream status level window trace stream timeout debug handler 54575
trace config stream stream interval client schema socket window 99987
timeout buffer channel table cache update 70483
token pool value channel query cache commit warning 1464
pool error token client port server stream status service 76032
token interval stream record socket error buffer queue batch thread metric window 56126
rollback agent config metric error table stream interval role role 69773
socket module batch debug host 32786
audit user socket pool access access rollback cache update debug report 77309
warning role counter index commit gauge report agent gauge agent interval schema metric agent 64455
field module stream config level port warning user timeout gauge batch client 48507
stream port session config rollback handler host cache interval thread channel schema 56611
port buffer schema metric batch role 46174
socket stream schema status status cache thread access patch value update error server 42229
field handler rollback value trace counter commit 67685
interval batch query retry rollback 46329
debug status response service token warning record host 31824
record buffer schema queue audit host record table query pool update trace update 30119
index buffer request audit report response pool level field level 4247
rollback server response pool stream timeout ho