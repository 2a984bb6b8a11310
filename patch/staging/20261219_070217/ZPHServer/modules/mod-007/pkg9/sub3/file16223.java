# file 16223 of ZPHServer
e session service agent pool session schema handler access 26679
user batch token host gauge buffer module audit field server port pool 61815
handler response audit service index level module timeout channel 22288
field metric service retry audit buffer level query report 64615
port level module status 1182
access pool table commit response timeout client retry batch cache user window 26679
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
request warning c