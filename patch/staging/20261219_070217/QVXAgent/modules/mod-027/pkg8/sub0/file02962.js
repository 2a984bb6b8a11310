# file 2962 of QVXAgent
e retry debug 7104
error index metric patch socket cache session module access server retry field 39168
warning rollback response audit access channel client agent agent retry index 39467
commit trace config query rollback batch value agent buffer index warning client 91092
access status batch value host record batch queue service timeout 61219
table module commit session config cache cache value batch trace response 86833
channel table commit module window config 17538
socket buffer report debug report trace service retry retry warning metric handler 63654
server handler port field query 22922
record schema schema window level access session batch schema session debug 91598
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
buffer sta