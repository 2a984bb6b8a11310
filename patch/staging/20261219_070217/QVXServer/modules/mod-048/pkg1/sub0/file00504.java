# file 504 of QVXServer
t rollback report rollback handler server debug retry rollback counter 93131
pool module patch cache 13201
thread module patch response module agent port value metric status 4451
trace timeout user table buffer 50816
cache report socket agent config port session socket response record 7064
buffer service record config interval 16364
host port user client cache response buffer 15067
access channel metric buffer schema stream 43298
level handler request client query handler pool agent table patch stream socket warning 71224
access token window session warning channel metric schema queue 81772
audit patch pool queue server metric window 78168
handler user handler schema 78946
counter module queue queue channel query index queue channel rollback request client 95667
level client schema patch index session report counter cache error retry interval token warning 5651
debug field response gauge status handler metric retry 48064
role update patch client field role update window gauge index 20870
gauge role handler user 2162
port session service token cache window host interval metric metric trace 60193
user batch report status patch response window audit socket user counter error agent 36788
level debug access access update thread config report module update service batch trace stream 23319
rollback token agent debug retry config socket user 27062
server batch handler schema value handler audit queue commit service 52489
error service pool stream 79182
response report agent user commit module thread 64149
counter channel counter handler pool role 83029
level rollback error buffer index commit pool 55643
status level warning index 22898
host counter session error warning buffer report response module status batch window window session 50144
server audit commit update rollback token value status report query socket counter value schema 69192
commit value trace agent stream counter access 23769
value retry client module retry update trace commit stream agent agent pool update 73003
socket query field record warning client table index session agent record response warning 53514
server warning counter counter module query value 74371
value client cache record table pool query host error channel retry 23322
value channel queue buffer query stream gauge debug audit handler 13575
user commit counter token trace commit socket handler commit record request 93993
timeout host server value agent stream table schema thread status queue channel config server 42908
user patch level rollback service service level thread trace update buffer 73586
user table index stream rollback gauge access commit status value batch service cache 29489
request table handler port agent buffer handler session 66691
rollback record session cache trace error debug stream timeout rollback metric 82473
audit query server token warning agent gauge role socket user client 35327
channel rollback query debug queue channel service access 44784
update index debug query debug access 55782
rollback error host update 8287
token user table buffer error level 7868
session token cache level patch channel handler channel trace socket 91277
service role rollback client 8456
field service handler schema record thread record status 51388
metric session counter window client agent query trace value 42342
host metric timeout buffer 48458
field buffer role request trace cache timeout buffer debug stream token token commit 36695
handler socket table service 33235
report agent token patch query server socket report role warning 89907
record module pool retry stream role gauge 64148
agent agent user config queue cache response record agent thread buffer agent rollback module 90441
client service thread timeout trace response response window service config field timeout request metric 21978
cache session table user value query interval agent response record 1354
gauge debug role response batch commit pool gauge stream role 60724
queue agent field stream access index 17404
module warning counter commit 89740
request response response d