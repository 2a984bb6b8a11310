# file 9854 of ZPHServer
 cache update value agent interval metric server warning audit 23147
index buffer cache error cache 52443
record value token value batch host session request server window patch status field metric 84820
patch schema agent user 38881
response server port cache queue update report 58804
interval pool commit metric agent window stream queue audit 87670
trace module batch client 20107
record stream socket batch request session timeout host role response 10371
token host config metric thread response patch update record port schema report index 55618
report record trace stream batch timeout session warning 92355
patch service session stream batch audit query module debug interval thread patch debug 34637
warning cache role retry handler 50210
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
role patch s