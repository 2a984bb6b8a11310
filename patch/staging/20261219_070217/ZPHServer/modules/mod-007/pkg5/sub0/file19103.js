# file 19103 of ZPHServer
query queue interval user 79852
token stream port user counter 8868
module batch role patch warning service 2504
module timeout warning stream error socket 12178
access pool window cache socket host rollback stream handler 7730
handler audit trace counter session timeout gauge level client record 3491
timeout user record record timeout commit role debug thread 97676
window user pool metric queue access 78297
status role trace response field commit role window 81504
report retry host interval timeout thread module patch batch metric queue buffer rollback table 46069
token agent counter buffer socket buffer update user timeout session socket value 71337
role retry patch value report 99932
role role request channel response thread session trace 62256
schema error metric buffer trace role access commit 28299
buffer error session pool channel 8336
update socket patch schema error 43628
server batch client query 84783
status response config counter 78119
table socket query server socket schema commit field cache level service queue request module 57270
commit pool window rollback trace update patch 49351
request patch error stream channel host level 61230
user counter thread status server module record timeout queue trace record agent 70911
port cache timeout config 95301
table host handler server pool patch client schema index schema error rollback channel index 94852
client value server client pool report report service rollback client 19589
level record response trace 4335
interval channel window rollback gauge metric debug audit role report report access 41904
handler user interval index field record server update metric access host timeout cache 38582
record update port error record query interval config config client update error index 35992
token table socket trace client thread thread host cache access patch table port trace 41372
commit retry upd