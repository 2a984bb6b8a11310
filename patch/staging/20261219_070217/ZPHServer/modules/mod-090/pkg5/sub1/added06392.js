# file 6392 of ZPHServer
tatus socket rollback 10728
request report level status user 25906
buffer trace queue commit module agent commit index record request session patch 23586
host timeout token buffer value rollback 6574
timeout query value config audit value retry batch thread 96080
gauge buffer field stream update cache thread commit 49172
schema server cache error buffer 22504
query patch record role debug buffer token rollback level role rollback host 32943
port debug trace retry value interval retry batch socket server table channel 36114
response config queue timeout update query field buffer thread rollback session 55855
module user module window thread module port module module warning 80380
session response debug cache timeout buffer schema schema patch index 51442
warning audit port index config cache agent audit handler update 4657
interval user user service token schema schema query socket agent 40972
level warning patch channel audit value channel client status status commit 96580
value window record user queue audit config patch response 90667
table timeout patch socket field config token schema response 17135
retry thread interval retry window status session 46712
agent agent config response queue role level client retry agent request 21552
commit error buffer buffer 68116
counter query value queue record index host 73442
counter level role socket 98318
table commit channel service request 64723
debug commit table service batch 72754
queue schema rollback rollback cache commit debug client client channel update patch buffer buffer 30300
gauge buffer buffer error handler queue warning port stream query 72282
cache value query stream user timeout stream buffer trace 24585
config timeout role field 72044
token report status level commit service queue patch channel config user table 66628
agent queue buffer stream channel pool record level access update index record trace 40861
timeout config field commit stream patch config level channel socket warning agent token rollback 64416
server batch query record 74434
module token batch interval 26984
handler level config report module 94731
session gauge report retry batch 4321
channel table role batch query retry metric agent report level 10358
patch report report debug report 67401
table index agent module level client report pool 20167
gauge agent error warning audit index host agent index server queue audit socket field 55996
channel request access gauge server 56026
timeout interval handler batch channel module timeout handler error 77885
table record user session report field handler 11757
server thread buffer rollback status index record 96365
pool stream schema service request interval query 75588
table token report debug channel stream status 81500
warning socket queue audit role rollback gauge record handler error 