# file 3605 of ZPHServer
e session handler handler socket request session value status table trace 62922
interval buffer level socket service update index stream index 12911
agent response module handler 83349
pool access user error commit counter report user request update 73522
server commit audit metric window status index batch counter report server session request 92811
report thread table schema thread batch user trace status handler session 15499
rollback patch request buffer queue 69522
table record access port thread port debug error socket table role counter window timeout 25617
table metric window agent agent handler batch agent gauge query client interval retry 19046
error access level agent schema record access token 93512
commit rollback access retry role server channel queue cache query stream field module audit 73578
module role port client status error role 39609
error access config service metric role status patch audit query record field window queue 64139
handler report response level 61964
channel index schema interval value client interval thread error stream error batch config trace 67462
buffer report role record patch warning report 58561
cache socket access session commit record queue user module access agent warning channel 34621
stream timeout server user client record request handler module config port batch level role 65501
warning stream patch warning record session channel socket thread access server warning module 74606
pool host patch schema trace batch field record rollback warning thread handler 54361
debug token service report pool 60303
debug error warning channel service counter commit 4008
level host server retry update 34393
port record timeout timeout 90284
access response interval status cache handler user batch request 7358
host handler error level audit timeout report metric timeout batch user module table