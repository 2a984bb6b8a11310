# file 13836 of QVXServer
 port cache 70722
thread metric counter audit status handler 62388
module rollback debug query patch module schema 64392
value commit queue socket status thread report commit handler retry timeout access retry 5536
report schema index response timeout module record patch pool interval access 82941
rollback channel server stream queue token socket cache commit 88379
rollback interval table handler table record request config error pool 36053
record warning retry commit channel record table access update 9173
update module thread warning user rollback client warning batch session request channel socket update 37154
record metric socket pool interval error module counter debug socket debug host 60488
query trace access metric 17307
trace counter window socket response status window patch module session handler debug rollback client 25677
user index channel schema queue 70767
channel config config socket port handler rollback 12248
access handler query value status batch schema request cache session 86133
level thread index level update debug value queue host report channel cache 8790
retry debug retry commit patch queue retry 89723
rollback session channel record record counter queue index interval timeout host pool trace 72255
token interval response agent 7178
value pool commit level server access token gauge 56770
client batch role rollback thread stream 33574
session user server counter debug client channel thread 94103
stream query metric session service 14640
handler rollback socket user port config interval 82433
session stream batch service token thread counter token role config value retry 45239
pool trace response cache retry handler warning handler buffer schema 2166
request report buffer value patch patch service batch config user role host response status 32241
level gauge response audit level channel query 2051
pool gauge commit timeout module client cache table 30666
status rollback client host module config 33553
stream channel stream buffer host trace update access report gauge rollback port table 8669
retry buffer status gauge buffer batch response module gauge batch pool server 35867
request session batch error status record 90621
counter patch gauge interval trace debug level token module timeout trace port access 71987
commit batch module patch batch host audit update user counter queue channel report port 92831
retry timeout commit queue 56173
counter commit service interval metric patch session counter rollback buffer handler query 3066
status buffer session metric token client user commit server 47903
level warning index agent thread token channel status config report request 24669
commit metric warning batch report rollback 92027
host report config schema 37660
host channel timeout record 44648
user cache query role gauge error session module retry host retry retry 83681
status metric interval batch gauge commit server token 5230
module batch timeout audit socket cache metric handler timeout patch