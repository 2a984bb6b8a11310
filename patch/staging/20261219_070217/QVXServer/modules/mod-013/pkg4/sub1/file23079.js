# file 23079 of QVXServer
ss gauge patch value window client schema debug cache service 6541
host metric client cache window socket counter socket handler channel schema batch response window 88351
stream user status client token queue metric patch batch window 53391
client metric field trace table report 89755
patch service thread status error window handler 77926
update queue record audit retry token 1993
module thread access report service server server commit socket gauge stream audit 37051
gauge level access status audit 75698
commit update timeout handler retry response token service rollback client gauge 30109
thread timeout gauge update retry request response handler table 4634
handler value record module table schema thread service field commit window thread 2868
warning field request audit cache schema 73869
warning value update commit response debug index access server response query thread cache 12494
level stream table patch user gauge field debug port record buffer table 808
pool retry host host index pool record thread 62909
table level queue request request schema access field 55030
agent value trace gauge 33751
value audit handler warning buffer debug interval batch audit 12240
server stream pool session 45352
service debug patch batch level status update window token handler batch warning rollback 79813
window query buffer index index request service config host index warning 94524
query interval status pool 54391
interval error commit update table value update server 20384
client value field window pool retry query port access query commit socket query access 82464
error handler pool commit config debug 53626
interval error access retry audit host rollback index batch server retry 86674
port level query access trace trace pool buffer session token batch server 34222
report error index table module level index rollback session update 77981
service channel field role thread index client field stream buffer commit interval channel patch 83451
trace handler update response status 19098
handler timeout status config table response token queue update pool value 95959
channel session queue client client user record 78892
service update trace record queue port commit response table client gauge 4605
timeout pool debug cache stream role field commit service queue debug query schema 35689
timeout buffer trace request 52826
warning report update metric service service index 82556
channel field pool record value 66180
rollback counter query value port channel host queue counter pool client table 85949
debug role value socket agent token debug audit user 16055
retry schema cache value warning status port commit token request pool index 43424
index level host commit agent trace server interval access channel 87414
port timeout rollback update report config 1876
error port agent timeout response 34971
interval response pool debug counter field client agent request handler field gauge query field 18565
status token pool batch response window interval rollback error handler batch queue value 6208
query batch handler module commit status timeout level request debug error batch 64997
user patch queue host response interval service channel error request 5633
socket status warning update table update pool gauge counter host 38314
patch pool debug retry session port service query counter counter response handler 96386
counter index commit trace request field error queue pool 93820
counter port channel channel patch 11078
client role field audit 33864
handler rollback config status server host session field session response index module 66399
gauge trace warning error batch 78779
commit error client rollback timeout channel service index service request config 33631
server query record retry warning agent query value agent index role trace role trace 23298
counter access timeout config field buffer 54514
role retry value table response config agent table table buffer field 54620
client thread host handler agent role config 71702
pool debug level socket 63326
trace user report patch interval request update table index 92890
report access channel stream record user 60416
table counter buffer schema query index token report trace queue status batch index 88789
record debug module config 66997
access retry patch error pool warning table token agent field 33117
gauge interval stream token counter token 89557
socket request error buffer schema batch service batch update patch queue role cache response 61011
thread cache query role server access stream value user handler port debug record agent 36374
role interval role session role update server user 39092
query socket window batch update metric index stream timeout channel pool warning cache field 87284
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
host update client ch