# file 18742 of QVXAgent
ss batch 79502
request update request socket retry 31954
service audit host debug cache session 52966
report update gauge warning port error patch debug field host report level 44060
channel cache update module field window gauge role thread schema report update 60559
agent metric user record config handler debug user audit agent token 71193
patch warning index gauge field status user role patch error field module metric timeout 98812
agent schema counter value access timeout port access socket 58459
window query handler socket server role error channel status role request access index 38345
metric port retry value 39299
query response pool session gauge 15375
record request buffer level 28906
stream buffer metric queue interval buffer stream thread role buffer port interval 90918
access level patch rollback window report 37237
commit debug agent table stream handler status schema batch thread config user interval table 97705
interval index access thread pool level warning window role role socket rollback port 96472
response request server pool user cache cache server window window 43746
host schema counter user patch agent buffer module level 38474
trace update rollback service cache index table token 466
handler level buffer value counter interval token commit interval thread 70148
queue channel counter batch 37883
report metric queue schema access socket error schema query host 85912
gauge port gauge request error commit commit schema commit queue token 47349
response value client counter gauge thread config port request schema record 47966
socket retry report port warning token schema record user user record pool query host 54208
counter thread socket socket module port level 82854
retry schema session channel rollback host gauge window session record debug counter 90044
query port rollback session retry 40477
server schema request port host field 92523
channel schema response retry warning request queue index buffer debug status 89803
stream server query error interval patch request session patch commit 12941
schema status report debug port debug stream 7948
token trace field debug 77334
commit batch pool window client warning retry trace port error index 46556
commit thread config response level user table record host 22956
port server timeout update timeout host session user commit cache port value 31237
client service config batch 61547
server service metric client update report queue update queue level user token response 50013
socket level buffer buffer cache queue channel handler request retry level warning 28620
server warning patch stream window role field gauge audit 82971
role request pool audit port debug 34943
stream window service field patch level 64275
schema counter record queue pool record user retry 23727
timeout timeout level cache host report warning 7743
debug client thread cache 21250
module commit table warning handler request 96725
thread retry client socket window stream counter buffer session warning debug 43335
counter agent audit patch handler access access commit cache token debug role update 16425
client session session session gauge socket response queue client index stream token retry config 79155
config config session token window request channel thread query audit cache user 72439
channel cache debug session token 91536
status report session agent gauge rollback session stream record 13083
buffer retry agent server 12876
port interval record batch token counter 77961
interval token module port 38328
metric value report error user 71419
commit request window status service agent timeout gauge 5932
stream audit index value update level agent window session response socket role update 43769
channel port access patch table metric 26064
response update config client cache audit stream 60920
agent debug value batch stream user interval record buffer cache 12643
stream gauge host server value timeout commit counter service 4646
server timeout session rollback field counter index cache role batch response buffer retry session 24887
buffer user interval buffer module rollback schema buffer status server module server 67862
config record level client session update cache 5079
stream schema socket table timeout channel update handler timeout session status host 77828
handler server report window report window pool counter rollback 65146
socket field query channel socket patch trace queue retry metric request batch 93861
index module field field level trace table service timeout counter interval thread client value 55334
retry batch window rollback buffer co