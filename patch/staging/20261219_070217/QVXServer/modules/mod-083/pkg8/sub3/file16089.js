# file 16089 of QVXServer
e 73869
status handler role service batch service commit status index handler service warning 93597
pool commit table rollback response config server level 76876
agent status patch debug session warning port warning table 83234
client port socket server token response config field window record gauge pool agent trace 27667
index cache trace timeout access update trace metric window error 68420
update agent metric index user access host audit port user user 14473
commit gauge access role warning error stream schema index report retry query report 10614
trace socket index module socket handler metric schema window host role 60975
user window thread counter timeout 8413
thread queue service pool thread user field audit window 18532
service rollback index user 16287
debug report request module channel channel retry 39895
retry index queue server token counter 10574
audit module field record role 94372
field access window handler 64148
session commit error window config socket debug status client record 50032
query debug debug trace metric gauge metric level table update warning 49463
port pool timeout response warning socket service retry 90870
timeout config server trace field host buffer audit socket user metric metric 10036
counter queue update debug status module update channel timeout gauge error window commit buffer 27627
response commit channel audit session level queue index value channel patch session 13438
service host handler client 71339
schema agent request client metric index error handler handler metric retry gauge warning config 67988
host stream warning request config queue value report table commit pool commit 67644
schema index query token timeout commit channel trace pool query commit queue 85710
thread request config gauge client service handler counter status patch client 82417
patch pool agent module pool access cache stream interval 92989
metric role debug client port table response 28975
patch metric patch service response 80766
user timeout status level level audit cache debug update access role agent client 20464
handler user config status 68346
session batch commit metric gauge query 81802
stream role index service module config value socket port metric port 2639
value metric level batch port pool queue agent table 92001
socket trace socket user thread commit agent stream warning query thread value 73479
trace warning window channel 99957
table patch user token 31858
schema patch batch error cache error thread token thread channel query status 94571
patch record counter commit debug status handler token access agent retry agent counter 57087
query server port gauge audit field patch timeout commit cache role value batch 69100
table commit level warning record interval field warning patch record 4083
socket retry rollback status agent request level 43301
metric server report index interval agent session report field token metric interval update query 30545
access queue gauge audit level pool status queue service debug client 19757
query counter retry schema thread 48553
retry error value index channel gauge port session client retry index 9629
commit window agent record index service 8745
index timeout query window cache access audit level report 25043
role report rollback config access record client retry query port client role pool 41814
record record request batch response user schema metric table 75272
pool thread socket response 46786
response service config debug user error role agent counter interval 56853
counter pool batch patch table channel timeout request error interval socket level status channel 75441
config record host index service error config client stream agent trace cache 24477
client module queue error timeout retry queue token interval server stream audit record 76296
request response level pool rollbac