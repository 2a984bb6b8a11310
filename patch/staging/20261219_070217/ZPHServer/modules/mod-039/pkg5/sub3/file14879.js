# file 14879 of ZPHServer
ol table commit response timeout client retry batch cache user window 26679
table module server record report index agent server warning queue index 83588
retry request retry thread status patch schema gauge handler 33443
socket status schema table config token level window 34425
handler gauge token query queue schema thread config 70669
timeout session handler warning role schema stream config table 95349
host field timeout metric batch client channel thread server handler stream 68214
metric client batch client server retry window 72235
timeout server update metric interval update retry debug channel warning table update counter client 84727
patch window stream socket role module interval cache index user 36727
trace response status token timeout query timeout handler debug level rollback interval batch handler 25169
level buffer retry audit thread 13293
window batch request patch timeout 28719
response index audit batch retry 22381
interval report user request value record agent audit config query access 21575
port query server cache field index config session server commit error thread client 87061
trace rollback thread value record access user response host 72891
socket cache client host patch agent counter status buffer metric audit access user 80932
level batch server field service counter timeout token access warning 29505
request warning client record pool gauge 29544
query queue timeout buffer access 9847
user table warning queue config status 46198
queue value request status channel module schema 44004
retry window port interval 83327
access stream trace window request 87400
client module server level service session index stream queue error 53329
timeout report trace session service response client gauge host debug cache module config 56189
socket buffer counter module channel window query user module status server audit update warning 92443
handler schema patch query rollback 12084
warning config timeout pool window module audit request debug update stream 85474
agent cache token table po