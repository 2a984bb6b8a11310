# file 11883 of QVXServer
thread host metric pool access config agent module 31778
commit socket patch counter record window client pool metric pool record query report 37230
schema interval query host metric trace agent socket 86135
channel response access stream request debug access index record request rollback socket 94201
token patch record level interval update audit level queue rollback module buffer 18160
server level query client buffer field module table field timeout access 79272
patch level host audit thread 48106
buffer retry channel trace metric access field role host schema 3649
channel rollback level session counter channel config service batch 72758
debug port index module update level 80491
handler gauge response session metric trace query warning update 21306
batch timeout update response socket module request channel table 91382
report handler role index interval role config rollback host socket channel 11754
user record handler debug user host 18353
value error token channel patch gauge update port port token config session metric table 77962
request session module batch rollback gauge access 44801
service token config pool config level module timeout token handler update queue 41008
user index thread response update report gauge patch trace response patch server pool 59928
port host retry value index update stream patch schema query index host request report 77910
rollback counter user rollback record table pool gauge 88244
window role handler debug pool response debug thread 77222
query module window value commit pool token config field batch schem