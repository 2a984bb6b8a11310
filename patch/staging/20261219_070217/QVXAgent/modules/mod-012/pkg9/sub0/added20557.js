# file 20557 of QVXAgent
ge timeout patch token 15336
rollback commit window table interval config 66498
stream commit client server commit 25281
field agent table thread session gauge timeout status client host user thread server 58919
channel cache pool response module debug 29926
audit stream pool token table counter user metric rollback counter 76762
record metric record patch commit error role 55351
channel field user record role 42793
service status service host service stream error request channel error value update 50728
schema pool table audit report update trace counter metric request 34388
buffer audit value gauge level trace buffer 98407
rollback retry audit counter agent update 89393
retry response port handler audit table timeout pool patch buffer record session 46977
metric channel counter value index trace session status 63435
field cache access debug user debug field request field batch warning access 64885
server debug record window rollback token commit report record warning update channel stream 72207
report audit stream patch socket port interval 56521
queue patch channel field rollback level thread 95575
host metric index report table timeout timeout error patch handler audit 99968
service response service timeout host patch port queue field 59314
report counter client debug commit socket level config 24501
server buffer window warning commit buffer server status request server gauge request index service 47320
host session module access queue client value batch retry 