# file 6622 of QVXAgent
ema update access client field field error status report socket module trace report queue 55539
field interval config warning buffer window buffer 41731
schema cache client trace response retry level host channel debug debug 85926
gauge user user index error retry queue agent table token field 75614
client token rollback window metric thread gauge 29243
server level schema stream pool user host buffer 26967
port record host schema queue module 77261
warning host gauge socket gauge rollback handler module report queue token timeout status 95532
stream value timeout retry module user agent batch gauge audit server 56510
thread status request trace 50551
buffer module gauge metric handler buffer commit 63496
port module index index window port metric table 78207
client rollback gauge window warning record gauge pool thread 33824
user config window buffer retry agent commit queue config server 60628
batch server user warning config field table buffer batch window query 40516
record role request stream query 81913
update interval window channel status stream host level table queue status 7053
index trace counter value metric warning thread window buffer 4627
schema service error error level handler buffer socket response 95390
handler update module stream window error trace handler 67647
commit window config channel access value buffer access pool 26846
token schema thread queue socket debug patch level config port response window timeout commit 17010
channel debug port cache response pool host service user token window host trace 16876
user commit token handler audit socket update field 86129
status audit config agent buffer timeout patch stream 38414
error channel channel request socket access error trace batch 35662
table bu