# file 13636 of QVXAgent
retry update update config thread rollback user role access channel 53477
user thread socket port audit stream socket socket buffer session gauge 27823
channel pool user interval server counter access window 37544
audit trace queue handler value record config update audit module update update 38499
user gauge query level queue error response service 70871
handler handler counter interval status window pool index update handler interval thread agent retry 14705
timeout counter field timeout window commit 1094
session module level access cache config user debug pool commit role service server 12721
query status thread status access 63926
query queue cache record commit stream 83176
agent config user value port access update port rollback audit index error 46262
service update gauge pool index index metric server timeout report 13622
port timeout socket server 5095
cache status record stream trace table record handler 98255
channel token window host access audit 82916
socke