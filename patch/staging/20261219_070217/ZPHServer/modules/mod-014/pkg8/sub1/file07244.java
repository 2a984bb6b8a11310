# file 7244 of ZPHServer
s token counter 49477
socket config retry window service trace timeout 94337
client schema pool batch channel debug agent 11972
client table config metric schema query debug server config counter window audit 46630
level report debug table report request counter role thread 45567
index table batch timeout update field retry error 94998
audit thread role token service field 76049
timeout thread gauge value 98498
batch request value config index trace 31537
timeout cache metric role metric update rollback response audit server schema 83710
server schema update cache module port channel commit counter channel 5420
debug warning status port 9771
timeout client host thread error access batch cache timeout token metric counter agent user 73196
agent index table service update user patch record 40721
interval response socket retry status 13670
gauge response batch report 21150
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
access retr