# file 11250 of QVXServer
eout commit socket gauge batch timeout 45885
error session request debug request 20230
query host warning counter interval report 25469
host error counter port host commit 4381
user user schema server timeout counter server module stream gauge field gauge query 40555
host query field batch table rollback buffer schema role socket cache user server access 30138
channel patch rollback server 10374
stream server rollback level session host gauge query window warning index queue status 80959
cache interval thread retry config report schema config 15990
queue thread report rollback request client buffer rollback commit gauge config field 74924
retry cache warning value schema cache metric channel warning 10388
field thread module module trace level token report query table status 42777
service warning error debug module pool record schema service window 65171
counter port buffer report server queue access record trace 88935
pool user gauge handler warning update 21273
access patch trace port user level status port cache gauge level request buffer 74694
stream field patch timeout channel table handler 38241
config response field host metric counter handler queue field channel 8212
interval table client service cache patch gauge thread pool agent schema session session 93001
service debug record request record retry rollback session server queue handler client 7439
timeout request config agent timeout client user queue table report interval host value token 54083
error update request patch metric stream update interval level 41217
access metric window index access rollback index socket 38619
port status metric debug server gauge value field module thread port level server session 61503
thread report thread role role 60961
counter request response gauge handler thread counter stream index config 