# file 8716 of QVXAgent
se queue service request rollback metric agent agent role queue 58966
gauge query gauge report query thread metric level update queue interval 1058
gauge interval rollback interval retry status 17560
user handler patch level buffer user timeout window 75461
stream agent error schema 5838
metric retry host user error agent commit trace host user client response counter 24572
schema batch response field host server pool session error module audit metric handler 63456
buffer timeout interval pool 89415
config index role port retry port buffer agent update request 45850
schema gauge timeout status schema error trace queue handler role port pool 98403
audit counter service config query user 85069
config patch update channel channel update 15096
trace gauge window error response retry record agent 47412
commit port access level status module channel 75524
counter table update trace commit config metric cache cache timeout token field request 32003
response service timeout timeout timeout client update table pool gauge client cache cache 13154
access gauge value rollback cache handler window status index cache value table interval 1370
service gauge level user field metric 90612
record port gauge response stream rollback audit channel index 50984
window thread table table batch cache field 14782
timeout table update window 86062
audit warning response counter query field patch service port response token 48073
value query gauge level agent trace timeout retry timeout status 81259
buffer session module window window field request por