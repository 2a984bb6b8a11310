# file 23073 of QVXServer
agent client 42277
update metric record timeout token trace 60119
pool buffer queue debug agent level 44957
status socket buffer commit server batch host user window record session 8040
batch access value session client table index retry error module 29053
thread gauge patch stream client window client update 87344
port config config port trace patch patch audit 86735
update pool port status field error table stream gauge timeout 7472
response counter stream access channel interval buffer error host 53415
agent index interval update host retry channel batch warning client schema 68159
cache report access session debug error field table handler access channel 27312
response session status server queue 95014
window gauge retry report request client 35113
debug host queue patch update session 20493
agent socket stream patch socket report index client 94909
thread access response rollback rollback table timeout channel request query 16986
gauge channel rollback host batch cache role queue role buffer 27884
pool rollback server debug gauge 46334
response thread cache handler field channel rollback gauge handler window service patch socket 32003
record report interval server user window report level agent record token 58464
stream interval debug interval retry status commit cache patch trace record 32718
request timeout pool stream client 38745
table retry stream stream client field retry token gauge retry timeout thread queue 2893
config batch stream window role query index field status error 25018
trace buffer cache debug pool server interval query counter 42758
service retry handler patch status stream module 21863
role gauge retry batch audit 62856
retry audit channel request audit window patch request thread 79247
metric host channel response cache pool schema commit access agent port response 68418
commit commit batch field schema gauge thread user level interval 560
schema pat