# file 531 of QVXServer
ad batch pool buffer 38980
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
status timeout buffer session status query error patch 14384
port retry request module 21969
agent response handler handler gauge handler role 66634
handler table table request counter schema module audit 83533
warning server client config schema buffer buffer 84362
field server host token debug counter index value query stream thread retry user status 8270
socket socket server counter service warning audit window session module channel timeout window status 50048
patch schema gauge batch cache interval update status 13616
error interval counter field retry audit commit server request channel schema stream role 29452
interval token cache timeout 94639
rollback status thread level timeout timeout channel thread response 58387
session batch role patch channel stream session service patch schema 42921
schema stream response error 96293
report report patch index token timeout server report error channel cache status 71168
metric query handler user debug timeout agent 84985
agent counter stream window session counter trace window role update 76675
access interval host gauge batch socket trace port queue query server cache commit 77453
trace table access table value access client queue agent stream warning cache patch pool 40913
field queue commit buffer 47346
session client error repo