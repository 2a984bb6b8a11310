# file 12700 of QVXAgent
e buffer user counter module 66742
status audit record window counter report client port patch module rollback rollback gauge 91646
config status server queue session batch retry stream retry warning user rollback role report 22895
service gauge role request session socket queue 36826
response field agent port query queue handler queue cache 85963
interval pool session index retry debug trace channel role 82492
session thread schema access metric status stream queue query retry 72441
timeout socket port service gauge socket 93895
user warning audit server index patch 82189
patch host cache error status service index 63916
request channel audit audit user report rollback 33053
level warning interval server field 3521
warning module trace session request timeout update record agent 38697
batch schema agent patch server user update record pool 64156
report table response server access server buffer value update queue 88034
request service server level server schema 8879
socket counter gauge level report handler thread server 53980
request counter session config access retry stream config port 23451
token request retry cache response counter host access status index update patch record 74556
user module commit config error response handler timeout index stream 9334
status update table table batch server report patch 4311
gauge host handler timeout metric channel table handler update 47129
response audit patch schema config pool stream debug port channel 97070
access query query trace 88621
interval user warning error field window value 73540
report channel batch thread user interval trace interval patch agent value port 68011
value record agent cache value level query batch status patch level value 37564
trace value warning config response channel gauge request agent 14181
interval field access service patch metric request role handler level 26307
interval rollback server patch queue buffer cache pool 25288
audit retry response trace report client queue thread 77408
thread interval window port response access status buffer warning response timeout 2500
window counter queue status error debug port counter port thread index gauge report audit 57469
token retry session table thread role 43867
role record server audit request value index access batch server 71439
batch thread socket gauge trace response port pool warning audit token 13176
user module server interval 71222
field interval patch token field error stream field stream 91367
session interval user counter batch schema session table socket 75699
level access value cache level 77469
index handler gauge trace buffer request update stream field config role port report 43136
buffer gauge handler config trace channel 33878
cache error stream index warning interval metric po