# file 4321 of QVXAgent
 retry level config server socket level field pool user response window report 23223
batch trace counter level trace channel role trace config field socket service 72164
update table window status response window schema query 2643
timeout pool retry host gauge module gauge retry channel error token query 70490
interval stream session config thread client metric buffer 80115
index report config gauge buffer status counter 41815
status pool schema query timeout window warning commit stream response module response 1979
audit trace buffer counter server debug metric value token 22763
record error timeout window report host value retry interval error user 72017
handler interval buffer record cache access level user level access response patch value 81243
query field interval retry 80171
agent request trace audit query module request timeout 83042
config config table access token cache 33140
table cache timeout timeout patch value stream debug gauge thread table role error 24105
queue rollback schema window audit interval value config thread 23342
index user agent record audit field table token stream user thread batch trace 59147
pool error pool warning module 57496
response cache patch window 12446
request agent server trace interval update patch index timeout value service 60414
warning agent thread thread counter debug value report rollback retry timeout 42342
value gauge error retry level 73120
config agent request level thread audit record batch client 72008
warning patch record index field gauge 30649
port patch index record audit agent cache report metric request update 73006
level channel agent buffer table port timeout host 12664
queue token thread timeout 90627
thread record update debug record session service w