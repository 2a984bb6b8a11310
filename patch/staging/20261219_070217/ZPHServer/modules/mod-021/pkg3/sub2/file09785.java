# file 9785 of ZPHServer
er session 934
handler metric status config debug 62875
window role port port 26747
trace status retry patch response query status trace config 81860
warning timeout update schema config audit host response host interval rollback index 7184
query debug socket cache window rollback buffer gauge retry 27348
error status channel agent patch handler client request handler 10174
record record access metric queue host 72040
user socket pool rollback metric 71619
port error response request handler patch config 7814
server interval buffer timeout thread server rollback level config 34170
agent stream batch handler retry index buffer report debug record request 80476
stream port window report channel patch stream service pool pool buffer 21024
debug audit session query 99642
pool index index rollback access index access agent module 91343
metric status interval thread 60487
access buffer audit role user session client access 23851
handler access config schema report query level buffer schema patch warning 59309
timeout service window report patch server interval metric audit table 35120
role audit query counter commit gauge module debug buffer request thread queue 91210
error status level update user socket user interval 9102
port level socket update access 55216
handler status record request socket 72966
query patch gauge cache commit channel handler cache update audit retry queue gauge 63229
window token interval batch 33266
agent update error channel audit handler field rollback channel service rollback debug cache 92564
server schema level socket interval record port commit rollback patch error error commit 28322
response session audit session status stream config 16652
status interval handler retry thread record debug window metric config 99789
access level session patch role port response window 54429
field batch co