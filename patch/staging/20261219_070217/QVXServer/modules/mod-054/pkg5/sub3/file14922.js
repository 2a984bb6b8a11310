# file 14922 of QVXServer
role 70109
status report port schema interval access audit 12560
response metric record socket audit level handler patch value server queue interval patch token 40243
field queue schema window window request agent patch 23035
metric field server audit config buffer socket cache thread pool 67635
agent trace counter agent handler buffer pool counter 93892
window counter gauge session request access table query config 69944
audit handler commit handler gauge update schema 15326
buffer module access field value stream config socket table 14302
rollback query schema socket error field access pool port 21602
update module handler timeout service stream handler 56760
pool interval port status 26291
query role status host module handler 50274
value stream status agent module warning interval client socket cache agent channel 29643
access record request cache session error rollback schema channel 16103
cache timeout pool config queue 69702
retry user user user error error config 47480
thread update schema table module host schema retry counter rollback role debug service trace 27678
thread query request queue schema response gauge agent thread user 49689
socket stream counter queue interval queue socket field retry user port 90101
request debug host level 94209
error value cache rollback metric thread cache value buffer metric metric buffer 22973
rollback socket field user buffer session field host error pool batch level window 79943
schema config thread counter server index host 36390
user window debug field error table table warning request socket error port metric 70645
index update status commit index pool access agent service audit access 64922
rollback table counter timeout warning handler 80228
commit thread response schema retry access index response port request port 65238
update pool request service level socket error value service level 45178
agent socket access gauge module role gauge metric index 46669
agent index commit access client 2031
buffer debug gauge timeout user rollback session index role request trace index 84023
status retry role report commit trace commit field session status 83480
gauge gauge user query channel status timeout pool user record field 32415
status audit request cache metric c