# file 10224 of QVXServer
lue trace update 10901
status gauge report role agent counter response query socket level 89126
server cache user value debug 73983
handler patch pool patch status query client 26596
debug role timeout schema table queue pool status retry interval module 53008
report audit access update request config interval metric thread module rollback debug index 26140
index index update thread debug level gauge 74540
session debug channel update update host record agent interval counter query status 768
thread host thread index schema session cache field server level 23917
buffer audit metric role index value retry cache schema level config 9356
index timeout session config stream access host access timeout table value gauge service cache 41295
response token interval update user client report gauge batch 73575
table session cache socket update 73406
module trace host stream error rollback timeout token 59132
field metric counter counter value record error 85388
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
warning role counter index commit gauge report agent gauge agent interval schem