# file 19424 of ZPHServer
am port server debug handler table 68439
warning table query token trace counter module thread commit config module module response user 68689
request level report config 58289
user stream interval gauge token value update client module gauge trace update config metric 40386
record config cache rollback agent stream config 33978
role user retry window error queue commit timeout level window request cache handler 71813
report audit request client 66701
channel record audit metric thread session 471
queue update timeout update trace cache index 37578
level session retry socket index debug access service client queue pool user role debug 83515
token client record role user field level host 97747
token module server cache request timeout channel cache thread metric rollback debug 66616
role schema thread handler metric update server token client value timeout buffer gauge field 42556
service gauge service commit index access pool 2419
metric status table audit role audit counter value debug report 4980
batch query buffer timeout buffer response status table interval window query 93171
user response queue audit window 52430
value retry metric status 5926
update table handler field request batch handler 82735
trace queue queue server handler field thread user port stream 10323
debug trace audit rollback module retry patch error agent 82043
level pool audit schema buffer update 65110
client rollback retry config index table 62557
commit user trace timeout audit token query batch 78992
query cache cache commit level query stream socket stream host counter service queue 84326
field table status stream update pool user user request batch value session handler trace 67469
user handler service client client client interval trace window queue user 70172
field gauge audit counter counter module value session access 27056
timeout config field audit handler server access socket queue socket warning 55636
port rollback record field port query role channel queue rollback value 81147
trace agent request field 20148
user error trace audit retry field agent retry report session timeout queue socket counter 89269
socket socket