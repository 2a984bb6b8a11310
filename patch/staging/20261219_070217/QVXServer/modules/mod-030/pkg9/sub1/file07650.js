# file 7650 of QVXServer
uge trace buffer record server agent index 97242
field response field interval window thread channel field access warning queue value level table 59294
warning audit audit stream query trace config thread batch 42674
status host agent gauge report record role commit response report 4880
socket trace warning debug query table counter 9397
index record client agent schema audit socket response module thread request interval field host 55610
field socket access handler 66783
pool config commit counter batch rollback session token request thread 86899
status response token strea