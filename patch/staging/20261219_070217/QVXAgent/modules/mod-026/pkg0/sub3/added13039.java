# file 13039 of QVXAgent
e debug cache timeout buffer schema schema patch index 51442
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
gauge agent error warning audit index host agent index server queue 