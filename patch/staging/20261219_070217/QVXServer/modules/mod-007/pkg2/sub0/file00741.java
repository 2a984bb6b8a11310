# file 741 of QVXServer
eam audit response schema schema record 18765
value stream trace audit retry 84778
index agent handler buffer server 87176
host role rollback user access patch socket socket patch response timeout server channel 78111
update session port interval index metric client service agent status 40325
agent session service gauge 83429
user level table interval server thread warning interval field thread 94646
handler commit patch host client warning user debug update value query 12514
channel error channel timeout 14597
token cache patch value client stream module cache report stream batch 70097
gauge channel window table token counter 38996
cache trace access service agent cache session value window index module 15886
rollback counter value token trace queue cache batch 89989
value buffer value audit service client module buffer status 56934
service error port stream error 61930
index stream socket index index value index report 81978
module cache channel field 3905
interval index metric handler error 43278
batch agent handler debug 112
window service cache buffer access gauge record module handler interval warning 26802
audit channel commit field debug query trace level agent response 92808
debug request value retry commit query client rollback timeout token thread channel 97382
report interval interval request level value 20732
gauge debug channel agent access update trace client value user channel interval retry 53875
schema role audit token cache service status thread 81746
client value error retry token port pool update metric metric host service batch 82618
batch metric level interval metric stream window debug request port client request batch 32388
record record error commit retry update 43018
audit batch gauge retry 19356
session trace status update gauge rollback interval record debug 20487
status thread level session socket role user status debug 67972
gauge response batch handler socket queue batch batch retry gauge module response 32692
host index retry agent counter value window patch update request patch 80243
batch stream interval agent channel token role user interval index socket 15608
access level index field pool 30825
timeout module counter gauge interval role thread rollback value schema batch user 17935
schema schema retry window batch value value 95887
access session level module update report error 95949
thread table warning metric gauge module batch stream stream report 89476
report metric commit service agent handler config host 21690
agent session thread batch 91855
interval interval field access level cache value index service service server warning pool module 28635
audit thread commit rollback interval audit 30046
schema query gauge audit patch stream pool batch 89340
stream timeout index index thread 41133
sessi