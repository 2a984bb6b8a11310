# file 10779 of QVXServer
336
access pool gauge handler request update value table user 53229
trace field port role access token server table port debug channel interval retry 7103
retry window cache request status client cache query thread rollback stream index 26555
trace interval pool field error record client schema field 33019
schema schema role config channel schema index port 12959
client service user service response port error rollback thread module queue 10665
module window table error cache record retry channel commit queue interval response buffer port 17407
batch service report audit audit handler port commit host 75314
channel module query role handler window pool commit retry thread module table timeout agent 46831
schema access queue level config commit warning gauge cache field 23788
level rollback agent debug timeout window interval host window 6752
table query commit config token index table module 93036
trace field warning user thread agent request module 57191
update interval patch handler table counter request agent user 54784
patch report cache host window buffer query schema thread thread level 58537
stream patch error value handler token report 26396
session warning trace status response 71808
module retry record role batch handler 73046
port timeout interval debug handler timeout config table channel request 91365
error buffer index warning commit token server 1489
cache socket interval counter response user schema status audit user 40661
query role index schema 56456
client request queue service query error port gauge value timeout record socket pool 12105
patch request counter error agent response error metric commit 8025
buffer access user error pool host token record module pool table access window 37966
server request config access 92642
port audit config schema request channel error index request warning interval 98753
service token audit retry stream 73361
client gauge gauge retry update pool report module warning agent queue role batch 72519
counter status user token commit 69889
value handler interval batch index 62025
port rollback request request 72316
agent client timeout report module 82765
queue field handler user cache server service report queue 75091
record channel rollback thread port 13671
rollback schema stream pool service window 43588
schema role table update warning retry buffer role socket metric warning patch 35744
record role schema field metric value 57825
response session table handler 26364
debug record session access 56705
pool service field query schema record service handler response 34864
window access record role port 49247
pool session query field patch schema table module role timeout 39793
record report role thread config port port trace module update service trace module thread 20313
socket update report thread agent user rollback queue 36535
stream commit commit retry update cache channel module 73220
rollback field agent trace agent queue thread token host role token token record 26172
field agent pool buffer gauge 92814
channel index response config port host counter port buffer 66289
buffer error service handler table counter warning buffer index cache socket token role 9171
session timeout query value 1758
update module role patch error response module 89547
session agent service audit patch token report 84500
audit token interval port timeout 65470
cache metric socket error 4074