# file 469 of QVXAgent
le thread timeout index client handler patch update stream update 2605
agent buffer commit interval stream pool counter warning role 32260
debug gauge module session host batch batch user table user 49059
request thread thread window 47193
error schema value channel server report module record table 49510
table warning agent port module table query buffer counter schema response retry schema config 42167
user port table socket interval cache 23302
trace query pool cache field level batch token 73411
stream commit counter report commit patch client audit 85448
report role level counter client stream thread table 10827
status commit agent update token counter agent token table 96449
schema update debug host stream handler stream gauge request session role field commit session 57692
thread access buffer service stream index 64791
batch channel audit server record stream window status role 71309
handler role commit socket 24115
warning cache agent audit client warning query warning rollback token request report token interval 75044
batch interval interval channel buffer record server gauge commit level commit 88940
record handler socket service counter token 51105
config timeout session module pool client stream user user metric record schema request 34303
schema stream commit debug 14424
port patch gauge request access channel patch config metric index table cache 29962
request gauge response query module 47766
level update session rollback server debug client server window 51686
status role access access service level stream 61331
commit record thread query index field commit response channel batch client batch retry 59530
response channel request counter response window status token 7622
level metric retry client queue 10661
debug role field response response patch 83298
user queue response report handler status schema role batch client stream token field 77445
level queue commit warning 24968
buffer role status rollback service timeout gauge 65417
query level socket pool 31771
pool config host schema level 42341
response field token session 88200
config client warning pool report stream 66106
cache query c