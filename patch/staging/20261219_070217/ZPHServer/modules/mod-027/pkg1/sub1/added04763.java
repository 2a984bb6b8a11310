# file 4763 of ZPHServer
rt agent 43018
pool role queue thread error value gauge schema report debug user 26160
request port pool counter session stream cache retry host host session schema 97193
interval interval error record batch query thread record server config 35867
schema config token index query warning request pool field metric metric error metric access 45863
index status commit response config patch cache metric pool agent buffer metric interval 65586
service rollback server port 14140
field retry trace update index table gauge metric field status record cache 1598
warning commit field trace session 56120
rollback index timeout timeout 13469
client response token counter user 70136
cache interval counter response timeout field field status session role field agent index 43668
trace server patch timeout buffer update record commit patch queue server 