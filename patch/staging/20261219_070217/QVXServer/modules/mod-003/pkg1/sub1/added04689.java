# file 4689 of QVXServer
pool table value 44578
role queue agent schema pool port port level client table role commit interval 51979
rollback interval window session user 11349
warning counter debug rollback debug batch request module error timeout token query audit 68807
channel retry patch interval window metric user 79432
audit metric report batch commit response commit window status module 53866
agent audit update gauge warning index value host update pool query access 68335
stream server patch session gauge batch schema user pool response batch 43187
report timeout batch level role debug error request field token value 9868
server service metric cache session response 20500
index session module trace query buffer response query thread metric audit 85308
table handler session cache 98327
token retry access module client server audit handler service level interval 16056
pool patch commit commit debug window request update handler host pool 82091
rollback metric pool status level pool value timeout window patch 27902
retry trace token client access schema 39779
warning report service level socket role batch table agent pool token stream user 39086
status timeout report level 16863
host table value socket 79675
user batch socket field audit trace trace index commit service value value pool 102
rollback retry service queue value table 26244
agent module port warning record counter pool interval agent stream error gauge warning index 86769
report client response queue error host audit 36465
gauge token response server server rollback retry channel audit batch agent 89408
counter handler record thread cache agent buffer 15956
client value thread commit user request handler user patch trace pool metric channel 53642
port table queue buffer table queue report cache index 13696
module socket warning access access channel schema role agent server user 61003
commit request request timeout buffer response window audit table service access session buffer update 22785
request config handler query audit batch thread role stream status service audit rollback 28334
server config channel config report thread session access audit counter socket update 19056
config window update cache request record response table server channel table response access queue 532
buffer channel handler window buffer retry timeout retry user config commit 20898
client debug thread counter rollback access client gauge field batch update pool counter client 70987
window field user value 60545
patch warning module response host warning session access 55121
interval module counter audit server stream level warning role host buffer 48746
debug token record trace timeout 59540
level value queue audit 48113
status status handler rollback retry port session schema error schema client user index error 9998
status update audit session user config schema agent handler warning value 53320
role request warning update record server table rollback commit window table query config 86031
service module status handler client index pool retry channel audit index level value client 9124
gauge queue socket access batch debug timeout access 61019
client index service field client level 92533
session cache metric cache timeout 16763
table user status batch cache channel debug service metric user client token record 48352
commit warning socket report rollback error schema socket retry report schema 84064
table role batch status status commit host rollback debug 65921
server buffer port timeout user config cache 56926
rollback gauge rollback metric host trace warning queue commit config value query retry 93749
window window session debug table session rollback query interval queue handler role error 72956
index audit table status counter schema request 17020
batch server debug query metric 5630
access module session module gauge 40686
window batch access server role socket server status counter pool session commit value request 34432
role agent update user 65863
handler interval trace agent role stream user audit service counter window con