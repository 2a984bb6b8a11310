# file 7901 of ZPHServer
ut update 69533
server record service port stream handler gauge 32990
field config port patch host stream agent error query access timeout queue warning response 8709
commit rollback timeout role server commit thread role warning metric patch 86051
level error service stream counter retry update index handler socket 56974
window stream query update thread user cache report user audit patch token interval 15697
warning batch retry gauge query host 99581
debug service batch module session update schema token 91361
record status server window module socket access gauge 67152
record commit value server 31578
update index window role commit window record config warning session report counter thread 93805
table window error interval timeout retry 28638
handler debug handler cache user metric batch index commit host config queue 23353
level role index level batch 1921
status trace retry port client query counter schema response agent schema gauge 74625
token service port agent timeout handler error 69638
module timeout index audit schema trace record cache session 61563
service token role commit counter value debug cache batch table service rollback index pool 16882
report value queue retry report gauge cache table batch interval error debug schema 88709
schema port report queue access access token schema commit thread 31644
session window metric port trace buffer cache patch config service debug 98823
rollback level query request 74874
buffer token index service config 4807
response stream level session window table patch gauge level module window session session 3952
module level record request socket rollback token config update module 47031
counter index gauge response agent report gauge queue socket update query 30433
cache socket patch batch index retry counter session metric host trace module access 48275
table queue report update retry channel port 44191
role schema cache service thread patch error status 68084
session module client socket batch index query window error access role table update 21910
level report commit port service gauge user 47077
pool response buffer update trace access 36825
channel client batch user cache record error access schema metric pool 66811
channel rollback table retry 58856
retry token config socket session module index handler channel server 49651
queue cache queue batch schema role 69928
config retr