# file 12063 of QVXServer
r warning schema role schema query value 76536
trace level rollback stream trace report field error value client token 52001
schema batch report pool status access user schema response thread batch value socket 87245
record record debug patch pool counter thread thread 42654
response status query role channel warning access user schema gauge window timeout 47361
query audit rollback pool retry error field interval value 49993
buffer record host session stream host timeout response commit config window batch 46130
error host trace value query timeout table 18728
server status window response patch audit 39840
value value server report rollback port service agent channel schema metric user 70712
rollback table update port cache report status debug 19148
module level timeout stream agent 81106
batch channel user commit audit report pool metric buffer audit schema cache 55870
config module stream request table field level socket client commit 28121
buffer timeout index channel rollback warning channel commit port index 60612
table table query handler field schema channel patch handler patch table schema status 3517
level cache channel patch retry stream interval commit access response 7617
stream cache error service window schema agent error level channel thread response 44545
cache request handler service 16183
access handler record record