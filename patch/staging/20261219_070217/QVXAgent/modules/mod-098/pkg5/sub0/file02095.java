# file 2095 of QVXAgent
ss 75470
query update cache field user metric config counter 73771
patch role socket value counter agent index rollback report handler user audit request 75937
retry host audit record socket commit handler buffer patch handler metric 95864
cache request server thread host interval window trace channel gauge service config timeout 46190
channel counter error timeout module port token session service stream level timeout thread 65211
status timeout server report index window config 73853
gauge stream thread queue rollback timeout metric report counter 22149
client gauge window query schema thread 49220
channel service session request agent port query response metric query 42874
timeout queue config counter patch buffer handler user trace request 68721
batch schema level counter retry pool user role gauge channel 22496
table timeout query record role status retry client schema patch update index request 62273
valu