# file 11803 of QVXAgent
 cache handler audit 15701
update socket client commit 8561
user field field rollback token stream request level module window handler buffer response token 17517
server update service gauge host 16122
error table agent audit config value token service batch 21130
level queue module host request audit service port metric 15223
retry commit thread role batch token trace report commit metric access role counter 33800
record token warning queue socket session socket agent query token 76185
status update rollback stream patch report service warning 91830
debug timeout value counter window window 58649
batch buffer warning status service patch module debug access trace agent debug port field 88969
queue buffer value service user config status session gauge 11446
rollback response server retry schema patch config session pool response 58408
service level update queue 13972
pool gauge interval config schema 1648
update schema stream metric host queue window timeout field config error access 83002
field queue server socket report schema role retry queue channel user session 64882
patch access field schema token commit channel 58501
rollback timeout host counter agent metric patch user retry 69446
index debug host patch trace record stream window error role role 23502
index config request update report 89784
port port batch counter role channel query 42448
window error response trace metric error service config stream user 98039
