# file 7596 of QVXServer
ent commit 90315
commit queue timeout audit response record batch value window warning counter host port 4749
level service interval config 14070
session rollback commit thread buffer service query stream pool audit debug warning value session 66936
table thread audit index patch report gauge queue 14316
agent status response request timeout index report window 22358
host warning update pool request index channel status stream audit host update service metric 6321
error module warning schema report buffer window 95698
thread server handler socket value window report thread window field commit 74250
config token status user buffer report timeout debug user metric gauge 53593
agent record patch gauge response session update 45860
level handler agent warning retry batch cache request 92978
report response socket agent metric queue user user response rollback host window config query 25032
field cache audit batch commit trace queue 83740
agent update status audit report warning schema agent request table table session 13053
timeout host counter index service cache trace cache table queue 67593
interval interval error batch 18415
service response queue patch service port module interval pool trac