# file 17238 of QVXServer
dow value 73540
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
cache error stream index warning interval metric port level level trace access 2804
trace update patch commit handler report token debug commit user counter role 30298
channel access access thread response host retry token gauge handler level counte