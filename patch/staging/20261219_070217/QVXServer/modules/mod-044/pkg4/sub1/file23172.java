# file 23172 of QVXServer
ing field patch 934
socket warning query table interval buffer patch schema error patch counter server channel stream 24559
counter counter debug buffer error pool value commit socket index commit thread 85603
server host channel debug field query handler response commit rollback 68505
window channel server query 34486
commit port handler record server record port stream status agent counter 71047
interval host rollback field port handler thread metric agent config 22696
access queue client field value rollback pool token pool config trace timeout host 13769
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
query token 