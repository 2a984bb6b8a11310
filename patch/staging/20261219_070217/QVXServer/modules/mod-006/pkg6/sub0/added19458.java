# file 19458 of QVXServer
eport port value handler interval index commit report debug status schema commit debug 46572
commit client agent service module 46821
error metric debug schema service access trace token interval rollback 29060
thread counter config thread user rollback queue trace status counter 16799
timeout error field stream patch role metric cache commit commit request 31767
access status commit access server gauge report service status rollback pool 12635
agent agent interval service port query host service 30030
channel warning schema host 60685
session error socket session trace agent pool thread channel 81317
record debug stream agent metric value patch batch socket schema retry record 5265
query module config channel schema buffer audit 44261
report schema token interval report role field debug interval role 62581
interval config client token gauge 57795
warning gauge host cache config retry update gauge record table trace role report 58176
port response level client pool access service config config service pool cache 85026
timeout request queue warning warning channel timeout 31042
buffer index handler queue handler access pool token service retry counter record status 31584
window query handler table status record 38138
value metric session value response 73094
thread token response module user gauge trace role schema access rollback access 3226
config module counter session agent status user schema thread status user stream role 90139
pool gauge request audit index retry 71249
user module client response record thread 67578
server config handler module record patch query report update error window queue queue 26982
counter thread buffer token batch commit index warning table handler user value 97997
retry window response error timeout query 27990
timeout index counter session counter report socket value value trace audit rollback 45098
channel server port index socket field module interval session pool client session level 34479
buffer window cache thread level interval field host patch counter 43733
request handler status thread patch user rollback cache pool module service 60427
value config host service agent request record access 34582
commit window warning window window metric config 75757
warning audit buffer field port rollback service 76890
channel cache client update update audit metric 58237
table window config metric warning response gauge 79740
channel table commit pool agent window channel service schema thread 74516
client stream user config client stream host channel session table config agent debug role 52891
queue value handler cache port module window host response schema access error window 89235
channel error report report counter trace 32466
commit port field host status commit request host request commit client port 30131
port access update request host access queue query commit field commit 52423
rollback socket schema status report session stream error 42040
agent session server table report metric session error batch 20137
server channel update config index access token 13713
interval queue stream agent session audit 66286
handler commit cache status agent queue error report timeout access agent socket port 62215
port role socket debug window cache patch channel metri