# file 9038 of ZPHServer
handler 42451
buffer rollback patch rollback field config patch index 9638
channel table service counter warning access warning debug module stream index 80773
handler interval rollback table config error record service client stream host agent audit 27602
metric server host query record port client debug value audit commit 87479
service value cache server gauge warning patch 28085
query audit status thread handler table commit role table record table 18368
response session trace queue access patch thread service channel schema token interval query 84463
trace audit socket channel cache 30241
report service counter query port port 31453
response level host thread debug thread channel query record request queue 56003
response response cache access request rollback table 53980
handler user cache batch handler debug access access socket cache session 45868
session server role server field audit interval batch 13185
server status response access table warning batch pool pool update error 22341
socket counter handler request commit session status counter audit warning access token config stream 25538
service channel value queue stream update schema gauge queue batch report handler access token 93549
status query response window query server metric report schema client rollback 21139
host config module session trace request warning response record access stream role 48178
update error timeout status field index token 23697
client window patch port socket batch request module buffer timeout patch window config socket 63011
metric retry thread interval field trace server value counter 51438
user counter host request request update stream agent stream pool field queue metric schema 17463
counter query gauge service socket audit 32622
report commit server stream 87525
rollback channel response window table schema session socket client batch schema 376
trace queue metric socket warning timeout record user warning 79027
module update commit access host retry role port cache rollback report level channel 92597
access debug stream pool user response rollback update session field interval port batch trace 17642
channel user server service handler token cache channel buffer counter 46314
pool record patch timeout server role warning window 70459
timeout patch index window field 59666
interval buffer retry queue handler response timeout cache 90117
stream status cache report 89293
request client level requ