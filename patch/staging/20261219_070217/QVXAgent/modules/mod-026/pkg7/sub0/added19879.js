# file 19879 of QVXAgent
mit port status client schema retry field debug report 6645
server schema port client level patch 59514
retry port table buffer table request level report 94013
response port counter agent pool access status server level user value host request 54705
batch debug error schema index agent rollback agent counter warning record error buffer 79430
record thread rollback socket 56825
debug port access channel socket batch batch commit commit 83881
port error response field pool audit patch request user handler request 54640
counter agent gauge request session report service counter 17314
socket access status window channel status 40131
channel value stream counter request audit update 53537
config counter commit user gauge field response pool 86429
counter thread metric handler access role record socket request response update queue level handler 35856
record cache interval user update debug stream retry trace response 49689
request stream access update warning server user schema module status channel 56521
report schema access role 62681
rollback field stream service 41285