# file 15908 of ZPHServer
lback buffer handler query 3066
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
module index schema record batch service access report warning metric value level access 19415
report session pool index 27267
status server field role 49104
host cache window status audit handler debug agent host cache interval field window 77806
buffer interval request report error pool 72310
port metric trace service window config record 390
agent patch schema role token service server config update gauge 97189
client window agent access timeout cache client thread 9850
buffer channel cache timeout socket table timeout counter config buffer trace 489