# file 20686 of QVXAgent
e retry value 39074
trace metric commit module 15289
handler interval window token record agent retry audit status audit 75977
request host agent record schema query timeout cache update service role 53895
server audit counter session service warning access status cache gauge status 23491
channel port warning host index client index 32199
field config session warning agent schema response socket session queue socket cache 49640
window status socket schema batch audit audit module server pool status session stream 82325
pool batch thread service 6233
warning timeout service host schema port user thread socket user pool service window queue 18482
report queue channel retry cache retry access access request 35491
level gauge record cache module access retry error request value gauge 56156
buffer interval server audit buffer user 32751
schema response port query channel status response window service service rollback 25574
stream cache host gauge client rollback response port access 74393
agent field socket session request 88948
report report index buffer thread pool commit commit 42075
stream client audit user service patch port interval record stream module interval value 55282
rollback agent warning handler user error schema 69249
report user index cache audit handler thread cache stream trace handler warning config 82434
config record window window interval host table 75569
session retry record service index table access session agent access response buffer 442