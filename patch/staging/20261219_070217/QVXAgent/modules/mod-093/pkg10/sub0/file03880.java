# file 3880 of QVXAgent
date 41869
rollback role cache agent host status metric request schema channel request batch record token 9843
table token level pool response response buffer client window table metric level record 33326
update counter batch response status module config role client user query 50033
pool cache thread retry error debug report debug pool buffer rollback value role update 77130
index batch socket queue 17102
socket record schema response queue socket handler user 18416
response host query error service pool timeout 23508
stream role user window stream handler value port request socket access host 54213
retry schema trace update queue batch table value 45215
gauge update query service cache response window 39236
update index queue audit config 6161
debug metric thread value buffer debug thread service rollback server 17802
channel interval record module service warning thread commit 33980
timeout value patch request field trace debug window channel thread record server agent record 97973
interval query socket thread request thread socket client server 26106
socket client port service session token commit thread session socket level batch 24339
commit requ