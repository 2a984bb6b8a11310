# file 12684 of QVXServer
n interval agent 23572
config rollback counter patch rollback server patch 29838
client channel metric pool query config cache session rollback audit field 6110
interval request value batch batch buffer server field commit port 23657
trace channel level request gauge handler cache field user value 60590
buffer handler retry metric token channel thread cache 59344
token cache token field update queue debug 82954
audit stream update user counter 53226
module trace update query value commit gauge request role debug index 6967
role rollback value client thread token batch service 51975
queue status handler field timeout index metric thread server 3629
pool metric request interval request record batch port index pool 42634
retry field status batch buffer response debug stream thread request response debug 38201
timeout schema interval buffer schema handler query error buffer update access report 99453
client stream window request buffer gauge cache table session 91934
batch agent session access schema 56231
counter metric metric queue service session buffer channel 97691
host queue gauge host client token index interval 6214
counter role value response 89938
response client module module token report thread response report warning 73127
status agent commit audit channel host gauge host port 68678
service socket role client 90891
config response status window rollback report service request server audit channel timeout 90364
module debug buffer update pool role role stream request pool timeout role module 34712
thread patch pool record module interval counter 86512
schema table window warning window report 54967
thread thread handler index audit config table 34636
request gauge service module schema service agent server response patch timeout module trace commit 64108
timeout session rollback counter audit role metric client audit server 79320
commit port cache query handler cache metric record 11913
handler socket server socket table level level module stream schema handler client record 82477
gauge level status role gauge config buffer gauge gauge buffer queue response pool 12610
patch user handler role pool record cache query access gauge warning timeout 83798
audit session window module audit 85026
request record interval access commit interval response retry 36314
session status module batch service client request host gauge 57716
trace trace batch retry audit channel response report token batch 35828
stream channel status cache retry metric audit trace query access index report 97965
commit agent pool host level socket schema port host 10931
value queue socket level socket cache commit value response port value request table 68238
socket field metric metric index access error commit stream status request error update trace 75778
table timeout queue patch counter batch trace token config user response 64694
field index service report 19952
user stream gauge config 84517
query trace query error batch request status audit metric session 48082
patch counter agent stream 6298
record gauge user buffer window response table batch module report host counter 35032
level value host schema response counter warning window host response session request access 64180
access thread gauge handler handler host patch debug agent 75509
counter channel metric response query socket access 64139
agent module value service pool pool 94348
buffer gauge pool counter channel user access role queue token 26335
rollback patch warning retry status pool 11825
retry user user host batch config stream host gauge trace user host request channel 26141
host config pool record access server agent value token 31861
retry socket host schema update window query session window trace error gauge 45523
user record session audit host status user token server gauge socket pool 29465
gauge response timeout role service error patch retry trace level 82791
buffer handler access timeout batch query queue client error port pool pool buffer 34562
commit host batch table token status tr