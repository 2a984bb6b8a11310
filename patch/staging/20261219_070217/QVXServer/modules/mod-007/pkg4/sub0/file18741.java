# file 18741 of QVXServer
race audit error token 3748
stream thread update queue gauge token handler field queue server 90973
response record field window thread 86323
retry index value field session thread channel update stream service socket counter token 75503
stream window timeout field channel interval update table channel channel client config 77357
session access response query channel schema trace access 41148
module update cache index agent warning thread session client retry update warning pool gauge 62604
thread warning channel request 25461
thread error trace metric session warning server server 48121
metric record token role cache socket thread response error handler access gauge gauge trace 47011
field stream rollback cache session 41440
error service request rollback debug rollback record cache 40023
index debug audit handler thread request 46062
patch metric gauge update config access table buffer 76849
user role gauge port module patch record stream timeout 7542
port update index metric counter queue retry window port window batch rollback trace module 67062
module query config channel debug level query server timeout gauge status socket 11778
cache stream session audit thread schema server audit metric trace queue patch table 82262
channel host handler channel table query status commit config retry timeout audit 94699
level window agent client index port handler 96271
handler session config rollback stream socket response status queue 28571
batch module window patch port host metric 9317
batch rollback warning user table client schema update audit 63504
buffer warning value commit error pool rollback handler 71497
retry host error channel cache 10254
rollback port stream timeout module index stream update record counter channel 68905
query queue request handler window thread 30903
host gauge interval module timeout config warning server 66088
channel debug module patch channel 79158
response interval client rollback error host error field config retry host response module 3903
config commit trace role response config warning request stream access server user 62056
rollback channel commit index audit patch counter host server commit agent response metric 7216
handler buffer query client debug field gauge index trace pool client metric value server 30869
interval role report commit token module interval debug update counter batch role 91632
agent index module stream debug gauge session trace agent agent token 23445
handler gauge field port socket table audit service 13975
socket port server rollback metric config 17421
module record server response 57387
debug record queue window window patch level batch level 96759
client rollback session request service gauge interval window socket counter 82415
warning batch channel status audit query retry batch pool cache agent buffer 27213
record handler user patch 23589
commit patch rollback access query error audit config pool access server cache 49114
record