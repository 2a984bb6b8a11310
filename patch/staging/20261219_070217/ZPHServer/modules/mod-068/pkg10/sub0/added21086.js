# file 21086 of ZPHServer
erver commit error thread client 87061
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
rollback timeout agent timeout field deb