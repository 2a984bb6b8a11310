# file 21423 of QVXServer
val user response error record session warning commit value thread update 6918
channel config counter query table query service handler handler request thread channel 53162
user level service schema warning access stream agent value status 12426
warning retry field table debug handler 34968
config channel response response server request query session port 78521
debug server audit client queue schema window status batch 1577
timeout audit batch token host status debug cache agent role table 83909
batch request config pool query buffer index thread client request 40613
buffer level stream update field update socket commit buffer queue window 40359
schema trace queue index client audit 54505
level error field timeout index schema report 12792
cache counter warning client queue access port buffer 30466
timeout agent user host value client index table 9434
query window response debug queue index interval table access 65882
field request query patch user index thread retry error request 71839
session server record level error session record host 47777
request patch access channel 649
update service schema host timeout access handler timeout user level batch counter interval interval 20775
handler queue role warning metric metric access channel status status trace session 40614
batch retry host value handler host window 96789
service schema buffer audit patch rollback 61996
window server response handler session retry service query timeout report client host config 26087
retry status value queue 61232
token channel buffer channel counter thread rollback window channel gauge level patch client timeout 95616
debug patch gauge token handler audit role 14137
report window patch window update field 14681
metric counter report request error role report client report window table 9903
server status metric debug cache request thread 79142
table server server request level rollback pool field 61618
debug metric retry buffer debug 70319
request value status field access retry stream window cache window client 4665
status server retry update config request value schema index 