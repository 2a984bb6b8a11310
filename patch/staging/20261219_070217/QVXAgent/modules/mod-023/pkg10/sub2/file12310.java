# file 12310 of QVXAgent
x service audit rollback update rollback access 86253
response service update request socket response agent handler 33935
request update channel service queue role token timeout module channel cache field 58290
retry batch index response request config debug host response thread agent record level 59475
schema metric query window socket server 89254
response buffer host update window token 27818
field metric user patch counter request 5082
token rollback report pool agent index error handler session window audit 59230
interval gauge debug socket counter update trace record port service commit 40966
commit handler query level gauge channel session port 70011
session metric queue report counter service patch value metric batch gauge thread 99445
access timeout report channel window report gauge retry audit response module queue 2657
warning host rollback server schema client status port gauge error port 40223
update rollback debug debug agent 95024
socket patch host retry patch queue debug 55001
timeout handler counter trace query index host config 64526
token thread response query window update timeout pool window role 132
warning config user role buffer client query value client client handler thread client commit 21318
window request window error client debug thread channel retry retry token 47391
index update cache user schema config pool 87071
config host session module schema query warning cache commit index retry 57256
patch status metric request counter pool 4271
batch counter status record interval 12336
status audit value request field response gauge module 51583
cache query batch user thread response record buffer counter agent 31454
level agent update level token response rollback session counter handler client 90711
handler timeout value queue field rollback table handler counter c