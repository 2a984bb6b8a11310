# file 23438 of ZPHServer
le status request status 26253
audit value interval response role gauge 39757
response service port server user thread thread 99472
client pool channel audit query rollback error 63174
table module stream token socket 96057
agent report socket counter 1387
request host patch query value queue patch 39299
table value value user user interval timeout session client window error timeout socket 7313
buffer gauge agent server report level field access channel patch 94533
audit field level agent retry user table session module timeout warning 91430
query client client status gauge access batch service batch 42263
channel timeout warning thread record thread value batch config 22511
level agent 