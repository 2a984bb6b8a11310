# file 7561 of QVXAgent
server update module error client report response 4762
client field value retry port rollback table socket queue table interval 84188
gauge module metric role server stream service error record batch warning 42221
error access agent metric retry response request request timeout field response 65584
agent channel error request access server level retry patch warning query timeout patch stream 49499
session socket update interval timeout 28171
agent status response client config timeout table table 14694
counter interval user thread rollback stream stream value thread rollback stream error 90632
index level field timeout 58045
pool metric socket pool level status schema commit 173
warning warning value audit record level config rollback 66445
value error level trace audit service host error interval 96426
field value index report window patch query response handler commit timeout agent counter 99858
cache pool gauge channel table 49445
record schema socket service patch value cache schema session module interval 55948
report timeout stream metric service channel queue session role audit report metric report buffer 21004
token value thread client level report timeout value session 20976
request window warning timeout field access request handler buffer record query table field queue 62739
buffer debug schema trace counter update user 19138
cache field agent request service record client metric port retry access module 21928
channel timeout field batch cache query debug interval pool response channel 46031
agent timeout queue client client metric timeout batch 93385
request port agent index commit table client value schema 43744
update token interval update query rollback 83415
update service warning report index host window 84727
metric value value retry metric cache retry user warning batch pool queue role agent 64411
interval update module module role 99603
trace interval client session thread counter role window timeout metric trace 24698
update role config value stream debug role client record value gauge trace 47726
client module metric trace value timeout status 45728
update buffer status commit patch table role socket 66975
window session gauge session buffer pool metric host buffer channel 10552
commit handler client stream module handler trace audit update service 96896
module config port response response table rollback index access server 31034
role table schema role pool 25228
channel trace timeout interval status metric level audit module service 51986
commit debug cache schema 9071
metric report metric error 43798
gauge status batch request pool module debug client 34598
token counter rollback counter debug channel thread timeout user metric pool 24098
batch pool warning commit field pool response value schema query cache 5870
port batch host window 82084
socket retry stream record rollback commit field server response report handler queue report 74524
agent timeout level counter queue 40558
cache table trace host query session 66130
status response interval pool retry debug status error config role timeout buffer gauge 29654
request query port session thread channel rollback cache host table cache counter 10280
patch thread window user commit 2707
channel handler request client role user metric client 