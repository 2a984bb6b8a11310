# file 15716 of ZPHServer
ead warning service queue config socket warning 95764
trace audit window stream agent retry service server retry batch 71912
socket access port level config 26538
buffer index pool warning window interval thread server request port patch pool timeout response 27248
metric commit commit socket token table 11433
interval patch module table stream user trace gauge patch 4352
rollback port config request pool warning audit request 90746
query stream service handler user update cache 70425
port retry metric update value server request channel error 68334
token host response port query access table batch counter interval handler thread token 31893
stream host interval level 76553
response request host client counter thread batch pool buffer 38980
port retry client queue request gauge window config rollback 66394
retry trace interval access channel 97701
audit service metric user schema server client index cache 63551
channel value cache metric channel schema pool table 80834
status config access thread table interval response gauge service commit error index port 71459
schema window access interval debug timeout status level session metric socket field 36122
warning report access audit access record service table 26867
access commit warning access value warning gauge retry index pool retry trace level 66622
level session request warning host channel counter pool warning patch value 1341
session status user pool handler agent port socket 28298
commit handler metric user trace 84117
error cache level trace gauge cache server trace index queue response 79218
patch error queue field user port schema 14065
report value trace error record patch 32708
cache agent update role update 54261
session error socket request debug record error 40186
trace debug schema agent access rollback window port 28533
audit server service commit query timeout debug queue host metric server 80088
host buffer record error status window status module buffer session status 63342
field schema socket window value 68683
status service window audit table error metric batch table update module timeout 72946
warning trace rollback session window session host session level metric debug table gauge 61487
index socket gauge access 12712
pool buffer schema query 62359
server session batch rollback service debug patch stream agent module query 76685
error status report server cache counter value record table field value cache metric interval 93899
record queue thread server module 82549
role buffer value thread timeout 55780
retry port agent response rollback access patch error 22846
st