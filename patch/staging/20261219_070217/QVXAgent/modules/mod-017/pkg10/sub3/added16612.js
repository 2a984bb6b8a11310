# file 16612 of QVXAgent
ponse service counter stream service response value report 23648
index buffer agent rollback 53377
cache server module metric host handler metric session 74314
access query client interval 74469
field commit user client retry rollback error response token host 56006
commit value report patch host rollback value role window retry level 34077
client patch rollback trace report role host service audit response 64645
query index queue service config response 59478
config schema update field record thread update thread cache 20097
config rollback interval interval config user handler server 65312
buffer role request server retry level 32635
index audit trace token pool window timeout 25862
gauge counter pool table value 44578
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
debug token record trace