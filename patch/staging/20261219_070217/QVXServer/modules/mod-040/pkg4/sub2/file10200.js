# file 10200 of QVXServer
 counter token 91430
cache role trace token level cache warning metric update window warning audit 54454
index access client server gauge query pool port patch gauge handler token module 51683
counter token session commit role handler role port debug 75617
value cache trace stream warning batch host commit 77116
commit stream value trace counter socket client report update pool buffer 53980
update retry counter role client session response batch port index schema error buffer 45654
window commit value field timeout user counter trace buffer 5107
gauge channel table config request thread agent request trace stream user 99323
handler report table host thread user 42696
request stream debug client role record value rollback response 55103
buffer batch error patch commit port retry timeout service status stream batch 74057
request buffer config stream 32813
socket token host metric 17510
port config commit handler rollback retry patch timeout token handler buffer record patch record 60247
gauge token agent record handler timeout commit agent retry config 12186
update commit request retry stream stream client stream response metric host patch server level 27521
module window role port module value buffer server report host 73751
request queue request token module index config metric 38380
queue window window value timeout update status 41550
service retry handler record batch audit patch gauge trace 5609
report field value trace batch 47717
interval buffer trace client host stream counter queue handler token debug index host client 36591
index index server agent pool schema 65654
update record client status token queue thread config config 87834
port session level access 45525
pool field audit request host port 23527
role update record metric audit thread 93849
session timeout rollback index token debug queue warning debug rollback rollback buffer 20981
error commit handler handler module module host report config socket config host 20017
metric config thread level update socket stream handler buffer 38289
schema counter port pool token level level channel commit audit record stream 97184
config stream interval status session rollback report metric metric schema window 78575
status request thread host trace metric 88756
queue session module cache index record level channel 48399
error retry metric level debug socket rollback 4142
stream token port table buffer 84619
record table host request host value patch agent 58086
report table role record value debug port audit metric queue config batch index 96076
error queue value agent report session timeout response gauge interval 29885
debug channel level handler role query warning cache warning session cache 84407
gauge request role warning level interval socket role 66629
pool queue error status index warning index 45983
config table patch query queue 48928
module module error access session config server client debug host user 5454
trace stream retry commit metric 42524
patch warning host gauge index index 4032
batch config patch status agent channel port level host audit batch service cache audit 90395