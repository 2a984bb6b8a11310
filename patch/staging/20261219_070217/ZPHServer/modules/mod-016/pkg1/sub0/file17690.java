# file 17690 of ZPHServer
race patch queue access field index 71118
counter level level cache handler metric token client record handler 65908
session session buffer record value table session token thread access service patch handler 37833
host pool warning thread channel trace 70596
port handler stream audit client retry port config record query 64948
channel access stream access record counter counter record level 78951
audit error index agent socket config session host value schema table error 9704
metric query handler report rollback batch request 40139
handler counter cache commit session buffer field gauge 52891
metric access pool stream interval thread 26543
field batch warning role 55806
handler index service index query buffer interval window 49340
config request value socket 64112
query client schema update schema host table socket config interval buffer audit access audit 22353
pool pool commit request table access 23503
field schema socket index index pool value status channel cache service interval table record 55452
value service user field server error queue cache field audit window 40768
debug window counter config stream session 89452
retry thread trace rollback field audit cache field patch query stream value field thread 2083
warning field retry queue role port 87494
role config record interval port value audit schema error batch socket timeout 14144
queue field commit record session rollback gauge channel config 79902
status queue value agent debug access 37674
update config service index module timeout debug error response stream handler 11001
batch client error server table pool metric table server 13278
response query trace request 53912
debug host retry schema debug schema field request timeout 9915
queue cache socket config retry session status batch gauge session counter 64762
timeout service channel queue 37522
report user interval rollback session schema stream pool table 93795
service agent access session report window port server module field error 19593
stream warning interval request 29984
thread interval report report response agent commit value warning module 33652
buffer debug handler status trace cache status host index 88165
port stream role timeout server 34579
trace channel timeout request pool patch socket debug 99435
handler index stream buffer stream value batch token socket debug access response handler handler 6251
index port channel update thread debug debug retry server counter 30421
warning trace channel rollback value response service status timeout retry status queue report 63519
token server patch channel client socket counter agent 76958
error user rollback channel index field 13767
thread batch batch port level 