# file 7167 of QVXServer
ror cache stream level host counter debug counter value 26261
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
pool error token client port server stream status service 76