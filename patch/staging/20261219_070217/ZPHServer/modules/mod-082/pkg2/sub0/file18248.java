# file 18248 of ZPHServer
t gauge queue 69348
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
status query warning access config stream interval thread role batch commit record window metric 29500
metric service client counter token timeout server trace 54353
channel gauge socket token window 74224
client report cache window schema service batch server 19010
response client level thread field commit record handler server host client role 60304
update timeout queue handler queue session metric error client counter 29957
token timeout counter error buffer stream config agent status patch index config patch interval 8065
response config role module schema agent audit update user counter client handler value token 51527
service warning response warning audit counter token warning 12399
table error service user window buffer user channel interval 78882
role error channel index handler record socket schema commit 38885
warning queue trace rollback port rollback patch host update warning patch timeout field 42370
schema value config retry queue batch client schema commit 15776
patch agent debug warning service 26347
status pool batch thread batch 82293
index warning stream record timeout 57805
module access channel server gauge cache status retry host table client debug gauge 21832
cache socket gauge port value table record debug trace query update access patch timeout 22915
commit response batch port trace thread metric interval value debug timeout access 13415
port index access index warning cache 37824
value buffer index status table port trace window batch 77961
index counter channel response update server pool role socket handler 57011
value token rollb