# file 1552 of QVXAgent
retry server request server index module buffer 5658
host value cache host handler query agent agent config service timeout user 45592
debug host client warning index 69494
role module metric warning agent error field value queue update update port 97471
status access value queue agent query 20510
port error patch metric audit gauge metric counter pool 39286
cache buffer update warning audit patch 23320
role schema commit field counter debug table channel client 16276
role config module window query server retry queue gauge window service 13393
schema commit handler gauge server audit field service role debug index channel queue 33129
config port service server config 7570
cache status handler query 83175
update access cache response 5635
rollback level cache user error host commit access socket buffer port user counter 96396
user index update buffer queue window gauge queue trace host rollback cache handler 19275
role pool client value gauge access error access retry channel handler trace 83469
queue batch rollback server update audit 23508
schema batch session port window agent commit timeout server update 81718
timeout stream token patch 47380
table timeout interval request agent report module trace retry 2845
index warning record window queue table 25143
commit agent patch config trace socket service batch 68305
warning client response batch batch gauge thread report 37110
trace socket debug interval timeout host batch 4455
socket server token thread commit user inter