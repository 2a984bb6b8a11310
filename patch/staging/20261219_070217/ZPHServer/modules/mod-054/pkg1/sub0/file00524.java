# file 524 of ZPHServer
 retry field service warning queue socket request 4274
timeout field agent token warning client response status patch 90305
handler session port debug 32636
server gauge index config handler agent table server host 40868
error audit role query commit socket counter request cache report 16572
retry stream value port pool service trace record rollback query field buffer 89922
query audit stream commit counter 71441
module field window timeout request level interval 12247
pool report trace retry warning socket window handler buffer interval schema request debug 84524
rollback response user counter access retry pool schema debug window module metric token level 9549
report stream report pool handler field cache batch 99389
resp