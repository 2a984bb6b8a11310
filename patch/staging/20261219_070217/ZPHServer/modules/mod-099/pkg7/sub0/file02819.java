# file 2819 of ZPHServer
71193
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
counter thread