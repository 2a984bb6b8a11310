# file 18046 of QVXAgent
rvice warning level 38819
handler thread interval handler rollback user thread trace socket agent host host gauge queue 69348
client server stream patch user field stream 11378
buffer query module service timeout batch 80183
query value queue debug 81778
patch batch record interval update 36333
session audit stream status pool client host value 53151
agent timeout retry trace user 95410
counter service index update metric session report table role table schema stream config 95826
port field host channel table agent schema stream counter 5947
gauge error query retry service access timeout timeout buffer handler 23638
field batch port client interval schema request 24331
trace error debug update cache token index field patch field cache level config rollback 96912
handler trace cache warning cache channel 21930
token patch module server token access agent warning service stream user response schema 34812
stream gauge table gauge trace gauge cache cache report config query 5020
token metric service channel error client interval module user debug record buffer client 13243
retry config socket gauge port handler client metric level thread 65100
agent token module record value table gauge gauge report table module interval token 79024
status query warning access config stream interval thread role batch commit record window metric