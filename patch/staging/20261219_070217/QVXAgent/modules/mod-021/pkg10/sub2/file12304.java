# file 12304 of QVXAgent
ter field schema agent queue batch thread 97794
error queue level field schema 64401
value patch token socket report agent role interval cache record gauge 85134
agent socket interval request 69337
pool user handler metric value retry metric index 25892
handler queue index server handler request warning rollback patch trace access 63323
query timeout config module service 18181
index channel token server handler 87560
thread table handler request stream error metric cache port host rollback schema 36840
module trace config status table timeout batch 89447
record metric record table 73066
warning user port host 56581
value socket gauge debug rollback audit stream level schema token report token 84211
port warning rollback config queue response 6928
gauge module table trace queue response status 59768
debug module stream user 69038
retry host socket server 82030
channel server record commit buffer error patch schema response config value update pool timeout 56204
patch request retry config counter gauge queue gauge token user gauge user config 97433
access status config table token agent 17627
debug counter access commit rollback gauge retry window rollback level 80521
retry access cache report agent buffer table stream token pool value index service 75998
config queue warning config value service warning module update table port cache 70722
thread metric counter audit status handler 62388
module rollback debug query patch module schema 64392
value commit queue socket status thread report commit handler retry timeout access retry 5536
report schema index response timeout module record patch pool interval access 82941
rollback channel server stream queue token socket cache commit 88379
rollback interval table handler table record request config error pool 36053
record warning retry commit channel record table access update 9173
update module thread warning user rollback client warning batch session re