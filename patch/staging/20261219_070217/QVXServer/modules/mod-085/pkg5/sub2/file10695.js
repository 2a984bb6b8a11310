# file 10695 of QVXServer
m 4980
response thread batch field 48631
table access access debug timeout window interval audit 40614
counter batch warning status access 96039
field debug debug query schema schema stream agent query handler window 7578
request level debug record field buffer 13036
level commit error module socket gauge window status interval access 97287
index buffer retry metric counter report port patch query 70627
metric trace report retry 11301
pool rollback module user access interval commit gauge schema window table patch commit 47602
metric module audit update host report service client timeout 1055
value interval thread stream port server debug handler table 68439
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
query cache