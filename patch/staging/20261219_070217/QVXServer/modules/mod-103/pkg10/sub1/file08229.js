# file 8229 of QVXServer
g 58451
audit cache rollback status error user error request role cache thread counter update report 47556
service module debug record metric window trace pool metric error 42229
thread module metric client window counter channel index 68227
channel commit response module 12230
metric error table batch rollback stream report pool 56673
session rollback metric channel handler 7593
status stream audit user table status socket rollback 10728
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
timeout config field commit stream patch config level channel socket warning ag