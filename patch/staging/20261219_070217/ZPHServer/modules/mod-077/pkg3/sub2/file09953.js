# file 9953 of ZPHServer
 retry service buffer buffer audit audit pool window 38080
request module user index audit channel commit warning field token counter record 14637
socket trace query patch warning retry 18530
rollback queue gauge report session trace cache request error queue table user host response 12135
port access commit status access response queue buffer value status 86558
socket user metric window report report field value debug 80958
agent service queue level window 58628
socket audit user counter access batch debug field session cache client update 17590
service rollback retry role error 12563
field user service query service user timeout server client 73666
batch buffer service retry interval metric patch error metric session update module retry agent 722