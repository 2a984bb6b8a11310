# file 3465 of QVXServer
erval batch schema stream port thread module 84259
buffer schema field trace index server commit rollback request counter port 26843
report client thread session stream response level interval commit commit request 42479
response rollback session error window pool request service audit session table query socket field 75475
commit update gauge table audit batch query table buffer user client user agent 46281
config audit field query table interval 42345
token field rollback module pool role client interval batch report session metric queue buffer 38712
config error level commit error role config port agent schema interval client 83427
level query error query commit schema user port client window counter value 2096
buffer handler pool batch pool update trace warning 55779
client report retry server level status response error counter client metric report field 59870
query config window table port thread retry status audit module config commit schema handler 37973
host server client buffer role error update 63630
config timeout module request metric report query rollback 97554
gauge response trace field metric retry index role window cache 76326
counter patch module gauge audit access update table buffer service patch audit 9354
role request trace queue schema token rollback counter channel role 80827
host session port batch update agent session 45095
queue report debug channel trace service 74393
table commit token channel error queue response audit window commit query audi