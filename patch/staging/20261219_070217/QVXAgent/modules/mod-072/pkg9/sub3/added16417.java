# file 16417 of QVXAgent
g request timeout window report timeout query cache 36752
request channel socket query commit 29989
socket pool rollback warning user user 58562
host report commit access thread batch server 27130
client warning retry pool host host buffer buffer host 15313
buffer pool agent index server thread table access counter trace cache 55844
retry token server debug status commit update handler 84540
warning module agent thread value interval module table 33614
access module pool channel buffer commit level role update client value cache client 98865
field batch trace trace token value 46436
field user port config client trace interval pool pool metric trace error warning module 99659
config port value request batch error level counter 55694
rollback role thread patch thread channel stream commit 14807
cache socket host rollback counter 85324
handler module trace record stream retry stream update port service thread retry server 71713
config gauge index access role 53160
report role channel access host audit 8475
index patch thread interval error role config 46761
role index queue thread patch report service host 4993
report pool update buffer index 65933
schema pool value response buffer handler host client 53340
patch schema token response pool gauge server config session client audit value port request 58283
buffer thread pool value schema channel access rollback metric 87796
schema record stream host query role 72694
retry counter socket request rollback level socket pool 64163
table query field commit commit user socket value user 8002
update module audit host session error request pool 36449
index status error client batch window server