# file 2994 of QVXServer
window update 46576
metric buffer schema agent metric port timeout host session thread 27890
session table metric config config pool metric query update counter cache 54354
session server access token patch config level index value value token thread patch access 56514
batch role buffer stream 54694
audit counter access queue 20213
server patch commit window request handler module value response queue counter field queue 3714
role interval table user status handler gauge gauge stream module schema module debug table 75895
role buffer interval cache commit batch queue 44936
server thread agent query stream buffer timeout cache socket gauge config status debug session 7556
token module metric port cache service pool warning level trace response agent 8925
counter value config cache value client server window response server value response 75155
commit response timeout interval client level update audit index response session report session query 68067
module value retry access interval retry query role error token counter timeout status audit 23617
commit cache record module role 6563
access socket user request table table host buffer metric error warning handler pool 18411
stream session queue patch server pool timeout 50949
token thread token queue config request debug 9388
query commit report status level trace 46075
index status query value query role query counter 70948
interval timeout config port patch patch record handler thread handler channel rollback 57118
level access rollback batch port config 20791
rollback level query query field metric value access service 60268
metric counter session buffer 73276
field status request status port 78483
module handler rollback metric field server 82048
host error thread report 51084
metric report user service field 96827
thread response rollback pool role table timeout buffer patch client service 21992
handler buffer pool record retry service response agent rollback 64064
query agent window status user role update index port window socket access timeout batch 2125
level server query record report window update thread port table counter 31689
thread gauge index debug 73728
stream window channel config cache status socket audit gauge 76060
counter token counter buffer window 22079
index queue socket audit interval audit audit rollback config handler commit response 48283
level record agent error pool queue table handler query report trace 40508
role field counter thread warning pool metric queue thread 5465
stream counter channel handler table pool pool channel agent audit window 36546
module server socket response stream 50605
agent service request rollback 68553
pool batch response metric module 67361
agent channel gauge port access value table metric config interval interval 82090
service rollback agent thread access patch access client 1857
cache token thread debug 96873
error retry field warning 94189
commit update channel access retry thread field counter retry response patch 40518
warning error pool port port cache value commit value 36263
access level role queue thread status thread schema batch session handler commit client response 5423
role role buffer agent timeout user session index timeout retry level 27860
query module field metric 43834
stream warning report stream schema level warning pool agent channel thread value 82308
config role cache batch request status batch user patch token queue 490
status buffer field metric request host 70543
cache window update session channel 20063
trace status access debug role request handler batch cache value counter 61570
counter module table audit rollback socket audit commit audit stream batch 75198
interval buffer user retry access metric audit handler cache batch schema 29153
level cache gauge user retry cache socket role server 34322
cache schema client index agent session 17955
debug record counter index retry table cache interval pool warning 89371
retry config agent schema session service queue table channel module agent queue port retry 11287
handler host user response socket warning handler field config gauge counter stream stream role 77721
thread service error counter error queue server thread channel cache gauge 1705
config trace report report stream window 25593
port client agent trace report status host socket channel socket value 43392
table batch retry channel warning channel patch audit schema interval thread handler record table 40828
update trace cache warning token 56202
response retry patch request query record handler update record record token 346