# file 15762 of QVXServer
 metric index stream timeout channel pool warning cache field 87284
query buffer stream handler report 1559
service session status batch stream stream rollback session 50031
request queue timeout gauge channel timeout 90772
index handler schema queue metric level 77056
index interval module rollback table audit 42986
socket status debug thread commit error server cache client 1550
role window interval metric 2837
thread patch queue warning host token gauge agent value table queue level report 46557
channel trace cache rollback table update service level 29963
audit rollback response update timeout thread handler handler interval audit role value schema port 60127
user error patch commit port status client schema retry field debug report 6645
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
schema module buffer buffer audit socket 436
service level server gauge index response level server server user 71191
field pool table handler session 70985
level table retry handler queue rollback token index stream batch 52377
thread window token buffer client patch update agent gauge token level level gauge 76452
response timeout module report request error handler user handler index user buffer table 72552
access port handler debug client table socket pool token pool audit pool port timeout 45594
access request index retry 58677
server stream trace audit response agent stream config host request access retry 31320
queue error host trace update update role token 52246
queue port status agent status rollback audit update trace trace trace channel 23529
buffer port module trace user report 57731
module update thread pool warning stream rollback role response index 13520
level request request user index interval response queue interval query server service rollback 8658
status agent pool service service config schema response error error response 96519
value commit audit gauge retry agent record 52521
response index value update schema service batch schema session field rollback request debug 44130
cache retry trace queue client commit patch socket window host counter agent 92554
server handler counter server user gauge level timeout 48822
rollback user access gauge interval batch agent module update agent status host debug 14508
server port index window request channel response audit update index report cache table value 90286
access level window window audit audit buffer queue retry update interval 37104
query schema service session table module module 36368
trace metric access level value channel batch patch report handler interval gauge 4086
host update client channel trace channel user 35491
audit pool metric channel query error host 9144
timeout handler commit status agent role queue 83659
field module table gauge status thread access module cache 27330
agent session host channel queue value query audit session agent ret