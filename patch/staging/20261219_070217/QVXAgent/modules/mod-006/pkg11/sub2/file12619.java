# file 12619 of QVXAgent
pdate buffer client module debug interval index config 79300
channel client response trace port handler 16558
audit module trace service debug window warning query query 95624
update agent server config level role port report 63753
access schema socket patch commit query agent 30791
config timeout level pool gauge 21784
index role user socket stream audit debug buffer debug window audit 641
metric rollback access schema channel 88608
buffer timeout host buffer value thread table interval batch retry trace error 47252
update module thread patch server value field role stream level retry module session interval 27072
agent schema session query stream client module interval index status 54359
update request queue warning patch queue metric interval host value retry cache module rollback 62128
retry value report table level 89044
error co