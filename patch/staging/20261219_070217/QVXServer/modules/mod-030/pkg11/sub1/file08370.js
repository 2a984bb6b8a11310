# file 8370 of QVXServer
ent rollback 4765
index response thread agent thread token field query request warning index audit interval user 48631
module client buffer warning schema retry counter 68593
config interval value token stream socket timeout report session client 24725
access counter cache counter cache warning commit debug buffer 76991
status counter status socket value debug agent session cache queue retry value channel 190
audit report trace cache module batch response 84756
pool token commit audit config trace 3041
session buffer interval cache record cache role status gauge record table queue 19048
agent value value buffer field 54184
counter query commit agent 19840
commit value trace batch record value buffer warning index retry host user trace field 32438
patch field request metric session schema pool value service request 97144
request channel host agent warning patch gauge access trace response 66058
retry handler field access index commit index patch 31228
port audit value response retry value report batch schema queue metric host role 43690
schema debug timeout debug warning patch index interval access 3945
access level handler counter update client session service socket 38399
queue user module level value gauge server 16385
timeout socket server counter gauge field 59229
error timeout buffer index debug query counter 98086
channel retry stream trace host agent 49124
ag