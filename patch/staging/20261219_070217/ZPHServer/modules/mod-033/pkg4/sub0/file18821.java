# file 18821 of ZPHServer
batch schema session debug 91598
schema field port level stream level field warning module table 81227
gauge timeout socket patch update level role 93770
report level handler update pool 28099
error schema socket server error patch stream 82647
value index update config counter response stream response 92637
access record update error commit index port response port config retry commit record 12923
metric user status value batch buffer response queue interval client thread 61507
commit metric config counter pool 48612
error user thread value 77973
schema host schema access port 79182
buffer status commit interval commit status record batch stream table status record 9988
report stream batch rollback cache handler retry role field handler level 70484
schema index access host thread role config 47248
record warning query counter 3359
config field response status server level retry rollback update server module retry schema pool 77214
user audit thread port error trace interval socket value queue debug 66637
user host update host service audit index field schema debug session level 32170
audit field status value module counter service role token queue rollback 69689
level port module commit handler stream index trace commit 13570
query trace server client port channel queue 65459
trace response agent agent channel 62811
error session response timeout status retry config 44221
record module socket trace retry stream counter queue 58267
table agent stream schema level service user response update query channel 41892
retry patch handler update thread user request record user cache host 5568
debug server host socket record table server counter stream channel 90373
response value module audit server timeout response index queue schema 12003
user level retry update counter client client thread patch agent access warning counter 25720
agent debug value socket 40852
table user error access port access update handler service status retry schema window 73560
thread channel server service update stream gauge user update index query client buffer response 22919
channel query query host debug report warning 36589
agent record cache channel thread error query server thread update config queue host 50577
request value access module gauge report report config 30812
level pool access field commit role rollback timeout thread queue handler level 30852
role metric value access handler timeout buffer channel counter update table channel field 18033
buffer table access report module audit value response level client window host gauge 24794
level agent retry pool pool session query rollback schema debug handler rollback retry 19034
counter queue update access port level interval warning batch batch channel record socket 97457
stream trace stream record pool rollback stream 70819
host retry table config 65320
value access pool timeout module level error service query table query 61906
access access cache window port metric cache index queue access thread 26306
index field schema status record query cache socket interval role status c