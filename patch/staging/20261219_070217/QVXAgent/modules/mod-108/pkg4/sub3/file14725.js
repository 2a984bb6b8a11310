# file 14725 of QVXAgent
ommit error query update interval channel audit cache 95443
gauge window error rollback record queue update patch pool index window queue host report 75800
handler value counter agent index error field interval patch client gauge 68626
server thread pool schema record host batch request client counter batch level debug 38511
buffer status retry table commit schema 82699
trace rollback audit update 63766
cache config session update retry update pool patch 20465
warning thread status level timeout socket stream retry response socket handler interval 11111
report session role report module 38073
channel debug port audit value status metric 81308
level cache agent buffer table patch status gauge schema 45161
thread thread schema service table stream buffer 4579
status service query host port debug debug commit token batch response trace retry cache 65964
audit service interval interval host metric module client client update agent 16183
agent interval timeout pool batch table handler session access 68918
patch module user metric pool index batch debug field session schema query gauge cache 19529
retry channel update handler timeout 25477
report table module module level report rollback pool debug handler request cache 17440
update request counter audit token 79104
interval host warning patch request module timeout 19508
table query server update table window 79924
handler timeout session commit port rollback 87963
debug server response queue 81380
module warning schema window port queue 88809
warning token server access index retry interval server table index buffer socket service metric 51336
report port buffer retry cache rollback buffer request queue index query 62277
stream commit retry field rollback module field schema value value commit error 58910
record schema socket report module audit value token socket client server module token channel 97244
error service audit agent metric client server thread query record response 17653
role table level counter interval status 44075
user thread stream patch level schema rollback index cache 35638
debug debug server batch record field access port retry table socket audit channel module 43817
batch service report response gauge rollback user user audit timeout metric service stream counter 45615
level value value port query level 52039
server timeout metric request thread port session server metric debug 55830
status role handler update module 58931
config record status pool socket 80935
thread index socket debug role value timeout request request value table 11383
audit access session window buffer session level report 86103
status interval index config timeout error batch channel 95213
index status commit stream host window service 61012
interval report token host timeout query commit index warning level service socket response query 58155
cache handler port record query metric query agent response socket counter rollback access schema 59818
counter service error response status field warning channel warning 85438
buffer level schema error 80067
role cache record handler counter window window table service