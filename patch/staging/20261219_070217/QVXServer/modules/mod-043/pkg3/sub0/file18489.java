# file 18489 of QVXServer
e rollback 74067
status host session host audit handler counter 39820
trace token interval patch record interval channel rollback retry agent access 94618
window module schema queue window value request 41576
index status response status stream socket status service 60521
queue update schema patch token agent access rollback error schema value report pool pool 36041
level window index status audit server commit port buffer value error server 88533
handler field level session socket module agent port 2040
response port client pool stream report window user queue socket 1381
patch audit value session queue handler rollback rollback client session level 77058
gauge session update retry role role batch batch gauge audit commit timeout channel 85810
handler access commit batch 65573
session table stream token request schema token session interval 93162
port config update config field thread host role trace response cache index report value 82949
record query request buffer level level token role mo