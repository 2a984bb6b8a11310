# file 10741 of QVXAgent
37095
config stream role session query query pool cache 16546
update stream value service 25959
timeout counter queue role role schema client commit client 91941
buffer update buffer counter retry role 2897
retry port cache session schema patch window retry 28905
gauge handler record query role gauge pool gauge server 47352
report metric stream service commit token user module level index report window 54859
counter status commit rollback session field report server window role record table 70412
client agent rollback module role client rollback audit schema counter 69557
timeout access audit query response timeout pool cache module interval 17170
cache interval debug debug service 43990
host debug module rollback rollback stream 98276
schema agent channel counter role client cache buffer debug query 63703
table report schema access agent gauge session audit metric window 29678
user pool client retry 40149
service request retry access index batch handler field server stream service status audit request 13726
access audit socket channel 30446
socket pool thread commit record trace 