# file 19003 of QVXAgent
batch 17506
socket pool counter session access field retry service port handler server 1006
stream server cache server user index value field cache config rollback client queue role 52869
update service value level request config 64506
report metric rollback retry client pool debug queue 51828
timeout field queue pool field value config token commit 91024
patch debug batch gauge pool update schema buffer host handler batch level value channel 58372
role commit window config patch 25797
server user user error agent port query pool metric 22591
retry error access index report debug agent 3076
window user report query handler session request debug trace 65595
agent debug socket session value pool interval timeout 47298
timeout queue rollback trace rollback 87120
retry level gauge client user socket response request interval config table retry thread module 19159
value schema audit retry port counter field record schema query 87464
index handler response debug config service module socket queue agent 93401
level audit host buffer agent socket report queue report counter debug batch response commit 35563
table handler commit config record schema port socket patch thread access table port 28067
table agent access host timeout request session host config handler record rollback agent value 26138
counter role trace retry buffer batch 63642
counter client debug module access token cache 25230
rollback report debug index index value value module counter metric value 40001
report rollback timeout agent commit 56767
batch channel patch agent patch pool index patch debug server warning handler report 44472
index debug session status error stream stream level server audit service stream batch debug 40958
rollback rollback cache patch module queue warning audit 48499
value status timeout session access channel 21506
stream update buffer session update metric debug agent 34750
gauge report query response rollback trace session retry 78700
update patch commit field channel 9143
interval error stream batch warning pool 30669
channel timeout session interval schema 14710
thread update index stream commit commit service access pool patch user update 47010
cache session buffer trace 22853
cache rollback metric value host timeout cache config retry error response 66023
token request agent window user 65131
response port pool warning 25800
audit request user schema access host error level batch client buffer interval 5384
value cache report level interval index 74597
socket value index interval user access status report buffer token 84697
rollback handler channel patch server channel warning socket socket index stream 97618
value channel schema level rollback client record thread 52317
patch metric client cache metric trace session counter host user channel response trace field 94981
report gauge debug error 87702
timeout agent buffer handler timeout batch token 61
retry window channel report audit debug value 32113
value request config request response metric metric token timeout audit request server 29743
cache response field client 29659
audit interval config buffer buffer module interval timeout socket patch 89494
counter request level agent record commit role commit queue token 20948
rollback config field service query queue 6604
host role status retry timeout audit cache patch 20088
value cache index update error stream host table index response timeout query