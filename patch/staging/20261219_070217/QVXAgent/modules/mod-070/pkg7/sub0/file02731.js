# file 2731 of QVXAgent
t retry commit config interval module index 33095
service window config config schema queue buffer client timeout debug pool 72773
record config agent record config status role queue trace queue metric pool field 38392
record index access status access record module stream 13287
cache error retry audit update gauge 23837
thread stream module handler 67075
service channel index module value agent token patch record debug host token level 29830
table port request level session 62651
client buffer socket audit pool record 90227
index warning interval stream interval status record client agent 5828
queue request query host agent counter service value 11345
update port host query report error schema table 44902
timeout metric value service 39550
interval batch batch role role level audit counter field access 47181
queue handler pool retry stream socket counter service 58217
window record commit socket 60193
level timeout handler record request host buffer cache server query rollback table thread rollback 24945
server agent access trace 18951
host request service response stream response metric service value user value pool 49611
trace request socket stream status module buffer batch host channel agent handler patch 8258
thread field socket stream 65309
client window table schema queue response record audit gauge 78536
thread access response thread user token buffer session audit 88203
report host buffer status table schema counter schema error server user query counter 11676
index pool query cache cache query port host buffer record role 96623
window table patch status audit session update index index stream timeout 75295
socket request access user user 98036
batch cache commit report session error interval batch aud