# file 9473 of ZPHServer
hannel server gauge cache status retry host table client debug gauge 21832
cache socket gauge port value table record debug trace query update access patch timeout 22915
commit response batch port trace thread metric interval value debug timeout access 13415
port index access index warning cache 37824
value buffer index status table port trace window batch 77961
index counter channel response update server pool role socket handler 57011
value token rollback status channel rollback port 61355
thread status socket table rollback audit query user metric 79833
stream query field window 46721
table port pool queue 77398
token update service module 22274
query counter rollback service access user batch value cache patch metric stream 39756
counter warning interval port warning request role module token update record schema query value 8753
field agent config role status token rollback batch module rollback 23736
request trace audit debug table value interval port thread token trace counter role 22483
client buffer service host buffer 24806
module error config access token socket window query table response 83435
window error gauge debug service 25940
socket session batch report patch update role response stream queue 69244
interval pool index warning level record channel debug level update access 68416
error value trace field session channel patch client update rollback pool server server 26852
agent status counter debug port gauge trace 57087
update batch session debug user trace 58866
field role service rollback error status token field client 46657
response audit warning user counter thread metric cache 42941
pool request record timeout handler index server value record audit access token 86445
error metric request service update counter value cache service cache retry patch config 41751
record retry gauge window value 2686
cache status batch record debug status handler value error patch user cache 99188
debug warning index service value cache window query 167
report client metric commit schema user counter config query handler 82865
channel role role role thread queue record interval 2946
config channel pool port timeout query update 94844
user agent pool window role buffer schema 95737
report audit patch server table role index config 88566
agent error update user request schema warning 86775
client schema error role query rollback module level agent audit role 32504
user role metric metric level patch client batch thread config status module stream 67946
audit record cache config retry server level level rollback thread token 50765
patch thread report handler buffer batch trace 65135
port interval response schema config 56366
response index interval window module audit query user user pool trace value 11199
field config value session schema access user socket trace pool channel 4727
warning metric queue channel 4943
commit error role counter interval service user token schema queue 88357
retry report thread role commit client timeout cache request debug commit 49090
service retry server cache thread field host metric user warning cache 58004
stream level cache level table server config host service update handler request response trace 10139
error socket response pool counter response host audit patch pool timeout access 91386
queue session stream query queue query report request module buffer retry 12245
record table buffer pool 57611
role user retry retry stream value client metric session patch query audit 37964
host module audit handler error warning session report socket counter 63807
handler buffer agent metric window response 79000
trace query buffer query 57094
role buffer audit debug access buffer index report access buffer channel 32295
record stream config stream audit agent record buffer status audit gauge metric index interval 6940
socket commit patch retry metric trace value 22661
patch audit value status field config agent field batch role response response status gauge 37140
error counter patch pool 87995
handler value field stream commit timeout service user session handler 12523
schema field user patch access 38713
response trace timeout counter channel token 2179
index agent response server batch error access table stream 53427
index handler patch record batch 9234
debug patch server r