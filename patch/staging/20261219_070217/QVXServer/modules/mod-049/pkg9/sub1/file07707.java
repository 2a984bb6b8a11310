# file 7707 of QVXServer
l channel 94047
gauge error handler batch record role batch stream stream session thread status rollback client 25222
patch user window server batch buffer 58784
cache thread role client access timeout config cache service config trace retry retry record 22051
batch record token report commit trace timeout 73048
record report window batch server commit batch 98261
retry level role patch port queue warning 88741
field status server service 4424
metric rollback error agent client buffer 95020
level timeout table query queue batch metric response channel gauge 73192
user port handler window role agent role level service batch patch role patch config 48542
port trace handler buffer user gauge update patch request 35793
schema session commit user rollback channel token batch batch 8860
record index socket retry warning record stream 56945
stream commit handler level config window handler 51712
pool pool warning host update level timeout stream schema schema 89429
token session audit access agent 88275
field stream token debug report rollback gauge gauge 10908
user field counter timeout 30303
table warning index batch server session client gauge interval cache queue trace port 25157
pool interval level queue update 54264
timeout interval metric server stream level error thread patch 81258
gauge batch value update 24594
module index response error thread metric audit query role 22485
role access user status table queue queue port window index timeout table role 46086
service status schema patch service patch config field report service sch