# file 22002 of QVXServer
 trace timeout host 13769
retry index port user module error value 8988
response query field warning counter socket config batch service audit query debug field stream 99573
rollback rollback level stream value value query 54858
channel socket socket error 66521
debug gauge patch audit trace timeout value stream server 39248
user warning schema host debug interval 76225
cache record debug audit level gauge window table socket metric 23465
trace record server role 66546
agent commit module field schema gauge value gauge trace queue value commit session session 38726
host access audit role module buffer retry pool batch client client handler 55334
debug channel pool timeout interval batch record window debug record 24240
level pool queue gauge trace 28511
channel trace metric rollback interval stream stream rollback port 89751
access schema patch client 6244
error user service query patch channel retry field client window level server token trace 21900
socket patch access window queue level 36540
queue access cache timeout 17061
stream host handler buffer retry commit warning 20996
response table field warning token interval query pool token request report trace audit 38362
query token index patch debug pool update cache debug timeout timeout cache 83887
gauge retry level field schema trace warning index gauge stream token update update thread 7444
interval role module response rollback port field 28020
counter thread debug level config counter client warning batch 70092
client schema commit token status client patch window level patch batch config 88241
gauge schema access socket role record module audit update warning audit request commit 82990
session server record patch role 10072
report field level level interval warning port buffer patch 30296
value handler handler channel query 33966
field handler user rollback pool 75299
status handler index update access 79488
channel gauge count