# file 22517 of ZPHServer
 user response channel session session 34156
schema buffer field queue field handler 48069
agent response user warning thread handler service metric config host handler 59884
user timeout host value batch host field 37087
channel module client host query 96901
value pool warning interval 78449
commit error module channel role service client commit 17962
rollback server patch patch commit queue schema queue 60291
buffer index response index host error 67849
commit service gauge thread thread host module request 35120
audit cache host interval config commit table response interval 94372
session commit schema request patch batch port debug record 83995
pool channel config metric rollback cache cache update commit request update service value report 32934
thread window trace commit query rollback record config cache patch session 79776
gauge request index clie