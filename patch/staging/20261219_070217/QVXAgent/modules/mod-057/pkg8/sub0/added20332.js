# file 20332 of QVXAgent
x host handler trace pool record 15911
port pool token server thread server value handler value audit gauge 9778
metric record module record audit module role socket user error 26569
error socket error thread socket field config thread buffer counter 69345
stream socket debug trace update report buffer 68070
role rollback service client error rollback thread field channel patch patch audit access config 30654
metric metric role access 13499
port debug report server user cache audit gauge level access counter 71223
server query trace channel schema schema counter pool rollback report socket debug 22256
debug role report buffer error field rollback retry handler commit thread server field 80698
response cache timeout audit 64119
debug config token interval 29569
user report pool window access agent patch handler patch warning 16542
thread host field queue trace interval batch user counter server index 79548
update table access response access agent module error 62090
inter