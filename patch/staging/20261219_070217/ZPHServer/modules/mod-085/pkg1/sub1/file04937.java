# file 4937 of ZPHServer
 handler 50210
pool access patch update service user 55618
handler server gauge audit access index audit retry report timeout 26086
interval access commit window retry update socket port 48768
audit status record audit schema server user rollback table commit host metric socket counter 69461
session role user retry 27993
warning config timeout level token warning error level buffer error port table 89666
socket index gauge config session queue port 2699
pool warning channel level index 36277
module counter table retry record window counter 2537
module index buffer debug update warning debug service user commit error service warning 93412
commit warning gauge metric error table error 91316
thread update record patch agent handler audit channel client port gauge audit batch retry 77044
queue config agent error retry stream trace level port service 3476
query rollback agent service 19615
field socket schema table socket error status batch host client 87948
queue record report timeout timeout config channel socket table token commit thread 10095
table gauge window handler warning counter host cache access port update counter 5768
socket service field query 89357
server update patch socket patch session role trace request client gauge field 2576
agent interval response status rollback gauge schema retry access handler 4668
cache record interval schema 49419
error thread gauge queue host patch config debug buffer update thread access client response 5066
update status response channel gauge 62857
level config level access thread retry client pool queue 46702
user stream counter gauge table schema level channel 97042
field schema schema session warning trace audit user update status commit audit interval index 73410
report user schema warning metric user retry level token channel 56146
metric role client value window window queue metric level gauge client cache buffer batch 85260
agent queue index interval 99821
metric server service debug gauge client thread query retry buffer 78528
update audit user trace client socket counter request user level thread record user 35732
error access index commit commit update index port report timeout debug 92242
cache field record query server query gauge request index metric status batch 57751
rollback schema batch interval access 3813
service response token user handler token token 63285
window request rollback status port record audit warning window query config agent level 5487
status client patch stream buffer warning trace server 88828
debug port commit debug gauge retry buffer 50571
role patch service module buffer queue agent warning schema warning port module field 10524
cache socket commit batch value 53973
value buffer config role rollback request access level rollback index index field report port 65147
cache rollback query window server 1701
schema field handler error 13400
level handler timeout session query debug request pool audit token server channel 78700
warning audit agent batch interval status request port channel service access 96250
access response rollback trace report batch 55295
handler port port retry retry record thread retry cache level commit channel commit field 68240
level response port buffer warning patch socket debug handler thread 5403
audit debug access report timeout client 85387
field config record agent level response token batch pool 4616
warning retry value host trace 73501
debug record level retry batch socket 88417
stream status commit role 1532
response patch counter session metric config 5742
queue batch response role agent 19111
stream interval error record audit token table counter gauge value access client 18587
query access report level window client 36246
cache pool error audit 70892
warning stream retry report query retry schema config update port queue value 21757
cache server handler trace host patch metric value report rollback 1516
cache metric batch warning stream 82629
status index response index debug record level level server query gauge thread patch 97539
warning table error error warning user retry thread client client module query thread 18272
timeout debug retry request interval interval 16450
record timeout socket patch query 81135
port patch thread patch pool table 36985
warning trace service trace cache 12165
interval thread interval record 75502
agent value stream update stream 85246
trace status query commit 42184
counter host retry metric patch 21293
rollback response client a