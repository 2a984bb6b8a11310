# file 5462 of ZPHServer
ient record port role cache update interval 66795
gauge channel cache audit counter value buffer config commit buffer cache 64003
session server timeout audit pool error handler thread patch 48194
host thread access query 95819
thread index table role metric stream patch window 80162
role table query user channel audit service error interval thread session metric module 23100
config debug error handler pool role response record query handler port 93228
session table session session schema config service rollback client warning config report commit 90580
query service field timeout patch counter cache metric channel buffer config 55104
port window value role session service status config field error service record status 43926
patch metric error pool batch patch channel token table port 69691
cache module metric module module 49441
handler schema queue pool client access report table update counter handler status buffer gauge 2469
port session report patch trace debug pool report token index request 42488
pool token ser