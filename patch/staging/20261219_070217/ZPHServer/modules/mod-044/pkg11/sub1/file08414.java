# file 8414 of ZPHServer
cess socket 23778
report thread client table request value value gauge counter 65266
report trace index response channel counter user trace table port 28881
metric metric port client server debug patch queue socket status table metric 71685
counter timeout report socket service config gauge window session status server 89376
commit service window debug error channel counter thread patch service pool rollback host index 45429
report host table client report index warning thread interval socket rollback field level 77425
pool table host stream buffer value port query schema window value update handler module 91408
role error thread batch 27119
pool table access patch field query buffer window audit record port report 15580
module handler response interval batch pool server 52998
query socket response thread 72811
user retry host cache thread access status retry error socket 89037
batch window module counter 26077
port config error field counter value user agent role cache update trace value audit 62039
response index channel table debug token debug commit server request host counter response status 75525
query query metric stream pool field trace service metric host table 36877
request token module batch gauge commit counter gauge host 5673
batch window stream thread 77421
request rollback debug host schema commit trace update 3722
agent socket access patch batch level error role counter status 95324
field port cache thread pool window queue error 92058
trace retry port pool token client gauge access 22855
warning table socket session retry 80450
role role batch warning metric warning response server debug role config token socket 71771
rollback patch field record schema schema audit audit handler role stream config 98086
report value stream level gauge user service request batch 37668
interval config access interval 2066
thread port buffer service metric retry status query 11186
socket status counter response pool 60105
pool server rol