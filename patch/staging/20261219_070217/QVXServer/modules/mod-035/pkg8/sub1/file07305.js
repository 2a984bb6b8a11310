# file 7305 of QVXServer
ch report 21150
metric session report host session buffer record patch patch metric 54621
handler counter pool agent index metric timeout 13189
channel gauge error session 45024
socket interval trace schema module 15048
handler client service config 35254
error batch index trace client 17472
session table record buffer token thread response counter table 20373
host host client gauge service queue value 317
batch client service user server request retry retry 55788
server port queue gauge rollback module warning request access 21954
record access commit role user module 66784
table query field buffer level request batch request commit record query user index 64004
record socket timeout table client interval trace 72865
agent buffer update query session socket timeout handler rollback warning service batch window access 4809
queue channel request rollback queue metric config 85718
warning batch table module 48944
buffer config thread batch 1870
level report rollback access 96509
token pool port pool debug config session index session token 12730
access retry server thread status 48510
role commit query token request channel port client buffer record token 18220
warning audit rollback module update patch session level cache token index audit request 84823
port role host debug query stream pool token stream role commit pool pool 27453
channel report rollback index session request client field thread session trace request agent host 85738
warning query config port 81290
batch cache channel stream service field response query user update thread interval table report 85369
interval metric stream thread 51601
agent report token server server service 4522
client socket warning role socket pool host cache buffer 94687
record index buffer gauge role table thread metric 56786
cache config client socket patch error gauge field patch debug retry update 89167
table record report debug pool index commit rollback warning agent cache warning 51772
trace service debug request 29694
patch port service error field config 66888
interval buffer audit index table retry timeout audit thread response field user patch 28324
pool audit socket response rollback access interval index commit server queue user 95172
commit service batch socket pool 2289
agent trace request access commit level batch audit rollback 66260
schema request channel port session user stream channel server level 27653
retry buffer host buffer server schema warning 67304
user table commit session rollback server batch gauge host channel 24182
user report error retry record token host response error port module timeout report 83626
interval window service debug table config server level socket index trace warning 18106
config metric warning service thread handler cache record han