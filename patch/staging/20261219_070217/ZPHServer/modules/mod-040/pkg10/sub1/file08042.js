# file 8042 of ZPHServer
98394
metric counter field schema agent queue batch thread 97794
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
module batch timeout audit socket cache metric handler timeout patch window patch user server 83589
host server retry batch level server thread schema batch field 3031
server channel report query 56591
response buffer counter metric rollback access 56742
channel role query config query session cache interval session schema 96539
table index socket channel audit session record schema request metric schema 23949
trace metric timeout interval client window rollback 61606
user metric interval handler window buffer counter field metric module 82445
rollback server warning debug 94797
status field index update audit patch error request gauge client stream query 4127
value rollback query stream 75454
pool response level retry channel warning role trace buffer session host channel rollback trace 39195
request role pool query commit 24292
response config module commit retry handler host interval audit port record 15284
timeout buffer commit pool metric config error 87804
retry level schema user 26126
schema level agent agent stream rollback status commit metric queue value module 6430
status rollback trace queue rollback status 60134
query channel report update 66802
table stream counter field patch config rollback session channel service counter 86020
buffer module token patch update batch agent rollback 19965
access module buffer request channel gauge server error 64610
commit port port buffer table queue status report agent thread 7668
cache session host report thread server user stream patch 20732
thread table record role rollback 34634
counter debug user patch rollback update audit window server interval 81187
port queue module record access session query 58722
request patch error schema token cache service queue warning 91183
table channel session batch warning thread buffer service 10295
schema batch report user buffer response host timeout query index 13225
module index schema record batch service access report warning metric value level ac