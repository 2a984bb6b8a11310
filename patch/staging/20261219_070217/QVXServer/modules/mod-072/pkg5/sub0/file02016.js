# file 2016 of QVXServer
el server service user channel user port debug 22197
role client commit socket commit session 29545
host session client access retry role rollback token token level socket port interval 5887
server warning config value warning interval debug client handler value token rollback 44765
batch token agent response agent config metric buffer 75847
metric counter level commit retry host rollback schema 89698
module channel status record rollback query table pool field record 96503
record user port rollback 89216
agent a