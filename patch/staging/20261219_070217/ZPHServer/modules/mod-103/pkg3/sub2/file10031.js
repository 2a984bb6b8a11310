# file 10031 of ZPHServer
h client server retry window 72235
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
agent cache token table pool server 62780
index role cache metric audit rollback request metric socket record buffer user field 68190
handler session cache level gauge level retry batch trace session queue 30721
metric interval host channel session audit patch level user client 44235
port update thread index schema level 59923
rollback stream commit buffer field update report window queue access response window 65213
host patch metric debug module record client request request warning timeout audit user 47873
window port pool access token value role report report warning client session 78430
client counter debug user update 51221
rollback timeout agent timeout field debug table rollback timeout window audit field host timeout 33582
access buffer retry channel warning 33737
error audit table record batch module 99027
index window field batch user counter user 42158
timeout queue client server buffer buffer debug 1988
module gauge role handler 83387
audit counter status session status index field 27523
client interval request handler error thread report socket 79246
metric session field query host status channel commit batch service field 56163
index status request request table 87204
patch session table buffer timeout table debug window 66269
access service table server status 50410
gauge trace rollback thread buffer port handler value 85738
status cache rollback pool socket value 68701
query host channel index level server channel field server role 14550
session report buffer server server trace debug table module socket module access timeout module 4145
cache report thread error debug access 86091
value trace report index window index channel retry query retry service 6417
server queue host handler token timeout interval queue index query access module 79199
index retry socket config commit pool response handler batch debug interval 2515
buffer timeout table error table patch config rollback 32694
timeout audit rollback token gauge timeout channel error queue access 76612
response channel window error service service update agent debug retry server status 81912
index channel report value patch timeout 18432
metric interval service handler agent socket update queue warning cache host thread 75645
timeout query value request value port session config gauge retry request audit 81927
stream channel session retry value acce