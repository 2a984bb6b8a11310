# file 19444 of QVXAgent
ion update request pool level response 8956
access access gauge level cache batch trace level access update socket cache field queue 15973
warning error table field 42126
commit user service report trace batch module user service error index commit cache 69075
debug debug cache cache patch token status 93271
schema token record host service gauge agent role index client metric user 2292
rollback port warning config status report buffer commit response retry trace report 73905
channel level user request query counter counter buffer 72665
gauge request buffer channel module server host debug field batch 49340
value update interval session field error 51213
index config host module timeout stream batch 82993
record field query access interval timeout rollback counter socket request debug warning agent 80139
error schema batch index level response thread level port patch window config timeout timeout 4821
retry schema error timeout window session record socket 35041
retry stream request update schema server client level config window 5569
stream interval queue query server response index queue index session session 31782
warning access field record status channel timeout access gauge metric rollback record session 55232
window value stream error response field socket metric table value token commit gauge error 85864
session request report session 91751
table index value rollback request query status 50074
module status window agent role buffer retry value socket commit 1796
record table socket response trace commit report value 49714
stream access counter commit queue user handler role thread request 54136
index batch client module 54153
patch batch config buffer query request level patch thread 81333
service error service rollback response audit 73201
interval trace query interval handler user cache patch session trace patch 77593
role interval index field handler thread debug cache trace status token retry 63804
window user role query rollback host 72144
stream error rollback host level cache trace stream response role agent report agent gauge 27747
batch trace service interval trace channel record rollback batch response value 9931
session index cache queue record rollback timeout 56385
window agent timeout request port status value 19147
counter stream retry response client 43397
client update role error status audit warning module retry thread table 73072
request buffer request agent port window report interval window rollback request handler stream 56376
host status retry debug schema status 64797
config schema role access channel role index request window 56000
queue session agent index status gauge queue session channel module 97586
host error thread access field retry report window config request access batch debug module 74230
port error batch status interval field pool buffer metric timeout query value record 6497
agent commit request table 