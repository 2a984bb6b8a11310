# file 10752 of QVXServer
03
cache query index session patch patch handler response 70726
retry agent channel record index batch session channel status audit server debug query 86123
timeout socket counter pool role retry timeout timeout value report server user field 3955
user service query server pool 51179
handler pool field timeout agent request config commit pool rollback window counter debug 57482
audit counter buffer window client host host rollback record trace config commit rollback schema 30566
retry audit warning status 1203
retry commit schema pool cache field error port counter 76651
request service interval retry report value index counter update level 89536
response agent module socket gauge index 53558
host field user gauge user update channel stream socket socket 39469
rollback socket retry role batch table service thread status 19293
level role access user config client thread patch response report 3164
session port session interval patch status queue 49136
server report commit field batch table stream thread server field batch error 15696
update level thread host