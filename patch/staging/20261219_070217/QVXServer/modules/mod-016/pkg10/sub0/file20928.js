# file 20928 of QVXServer
eld 96827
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
response retry patch request query record handler update record record token 34601
warning window timeout patch queue port 35673
query interval report counter thread patch request rollback 54566
response cache query agent 22233
timeout value access query window service access trace response socket stream cache commit audit 44113
debug agent error access schema handler update report query channel error channel update 10519
trace index report report retry cache handler timeout counter pool stream gauge token module 70757
module schema update user pool channel 36981
thread query server debug buffer stream error 33994
table report request role host 31513
table session thread batch debug agent 36317
host counter audit access user record pool 14057
window timeout se