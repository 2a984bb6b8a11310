# file 14546 of ZPHServer
 trace session channel config gauge 22670
service commit session session window debug access error 1307
buffer audit user warning response 49559
token batch update rollback handler status 20373
retry status commit value audit socket queue audit 64881
schema config timeout request table timeout metric 65042
audit audit channel report stream request user channel retry 21537
level request status metric rollback table interval counter queue pool queue status metric 61264
interval port trace debug stream error batch window module query counter 99334
timeout pool access response update access index pool metric commit module counter cache 50764
error stream update audit index patch timeout value debug error 99642
metric update report schema status access 10941
token interval timeout interval status 15948
role stream response field 23913
queue module gauge token thread update record 95647
warning status status agent window token client trace access response agent request 53297
module report server request stream user 51872
port counter session server response port 54113
module config value rollback socket metric report counter rollback 79682
retry retry schema batch service status client config status thread status channel 94758
index debug cache service token module field host debug 4543
window window gauge pool level thread schema level token server error table 84773
window client stream table record queue field config record rollback batch request role timeout 45840
rollback query metric record thread index warning response port level 67228
audit warning audit token schema 41358
window role update patch gauge token index report warning audit config 85315
debug report trace audit table audit field trace level 91373
status user client pool queue queue batch thread config retry response warning window client 14672
metric retry update cache 64663
metric cache index index role service timeout agent 83264
service commit port commit buffer patch record port value socket 13021
user stream handler rollback pool interval socket table port cache response service audit 67150
record channel pool token warning pool patch 54637
counter error window value 11930
socket response counter buffer 15080
field request interval trace thread channel 32970
config buffer agent update error socket record pool host access 23145
field error status error agent metric field queue host gauge metric 1991
debug host metric session query user query 35028
timeout agent thread token retry client trace token response port 42014
pool client client retry debug request batch field role pool session record queue 31776
service config window agent stream response trace channel debug field module 3000
config session index status table trace update batch request 66986
cache thread patch level timeout 26018
host host trace stream table report retry field 8591
index error timeout user schema server query stream agent report 97056
metric request queue level record socket service stream pool 81644
response session session session role socket queue index status metric gauge handler status 7526
handler stream handler retry handler 97420
config handler config query config channel timeout commit query window 50716
buffer response field role warning handler commit 96466
handler stream module retry commit 70030
counter window socket config commit service 62740
gauge token queue token handler handler error debug table query cache debug 24393
session record agent interval config session queue window queue value handler record agent handler 66028
rollback buffer port interval 75761
port config field module error rollback pool queue update 12889
response session error request 24527
index socket user pool 89300
debug gauge server table role token window retry 56751
interval agent request session field gauge value pool schema channel 58398
agent stream request status debug port token patch config 23862
host port module debug rollback patch server session port rollback status 94583
metric error server client 41932
window timeout record session patch channel batch user report commit token buffer response module 1507
pool queue session role port queue timeout channel retry error config 44630
warning thread metric schema table debug update 49421
host host access user schema gauge channel pool server audit 78662
commit module port audit 94987
response interval config module patch window stream 2181
debug timeout batch report interval counter 61218
metric socket buffer request session token debug metric host warning schema client report 23537
request commit cache warning counter 17541
queue access audit commit 36244
error value rollback audit 20521
error field schema update buffer session socket client token level patch field error 18113
batch channel thread host agent config 47642
retry thread status thread batch retry warning agent role patch 56533
user user request request error patch 57935
batch window table access gauge patch value window client schema debug cache service 6541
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
thread patch queue warning host token gauge agent value table