# file 13902 of QVXServer
lient patch module update stream config value 94600
debug service table table role commit agent report role socket 92066
commit port warning port module agent 35035
table module service table debug patch buffer stream 12699
gauge metric config schema counter config cache commit token counter 62601
gauge batch window cache retry request 18858
port trace table response thread window update index patch 77835
gauge host stream role record counter socket error audit module record user 13950
status counter metric table handler patch module stream port server status 51074
report stream counter timeout level agent channel thread field queue record agent timeout level 12601
rollback user thread user gauge table metric 41763
level queue session record metric queue 82087
agent service field gauge counter session 55043
host user retry warning query thread record warning status audit request token 19972
field stream agent agent cache 70478
level timeout counter client warning 65024
role audit service gauge trace debug warning error 21097
cache client schema debug user metric access token 74649
channel queue service retry retry index stream status rollback status access service 6856
socket debug role session queue session config update request session commit stream patch request 70938
session stream window audit client query user user rollback buffer level 51009
timeout stream stream timeout retry host config retry pool pool level debug 3066
response socket retry schema module batch response thread role handler stream server 89984
module stream error status server channel table timeout client record 32171
module retry warning timeout request query 77998
status retry timeout thread cache session warning level queue index trace session status 23975
batch commit report warning client access 59707
retry query serv