# file 2205 of QVXServer
se debug config service module socket queue agent 93401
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
audit request user schema access 