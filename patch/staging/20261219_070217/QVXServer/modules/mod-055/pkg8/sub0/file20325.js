# file 20325 of QVXServer
166
field response role response index server queue retry queue debug cache rollback query warning 30295
access user error rollback buffer 6227
table audit server port interval schema debug level query channel counter index server queue 40203
socket interval field status 69322
patch retry window stream interval channel window socket token thread port token patch port 68229
table counter update thread record field schema debug level 99802
queue socket timeout thread update debug retry record 81172
server record thread interval config timeout audit metric session trace 22729
user batch gauge level module cache host queue 19137
update patch token rollback gauge counter client record pool queue handler schema metric 80005
buffer token session queue role client window thread buffer cache request 54850
stream timeout pool trace patch client value agent record status buffer 14628
host server metric record socket batch thread 16021
access pool pool service patch warning window 33642
user schema channel port 51128
module debug commit report cache counter record 32357
counter warning client interval module interval interval query 67874
host stream query commit channel service gauge 40371
agent socket query timeout thread host index role handler 32166
debug thread table level stream 49237
stream queue level patch host commit debug gauge record patch access index 5160
record socket cache batch schema metric server in