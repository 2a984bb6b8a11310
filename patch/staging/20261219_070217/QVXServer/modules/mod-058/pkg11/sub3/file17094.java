# file 17094 of QVXServer
access window batch 1090
config session socket server 67010
report access patch trace session window query commit schema audit batch role 24090
audit value index response audit warning buffer stream response gauge schema schema 54340
socket audit field metric 2281
access record user thread 39086
config window report value retry queue 36442
window gauge level update 70099
cache table response table interval field schema 38522
interval host module pool socket query thread 93159
batch request pool schema audit role access module warning handler 51797
counter agent audit interval record 82396
error report session retry counter module access 43365
level role update session report value stream trace batch pool thread server debug 79475
request interval module channel cache user batch server update config user 61944
retry query client report module access batch 79502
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
trace update rollback service c