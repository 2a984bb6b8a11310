# file 14794 of QVXAgent
metric interval patch service socket token 95053
index config pool batch request channel window port 39288
commit stream queue query counter channel retry role record warning 58998
error access user field error role query access trace channel thread handler response access 32878
record response query server gauge window role agent trace value audit table socket 30051
pool token port patch queue 43430
window level rollback record debug 55301
buffer status debug patch host queue debug gauge role schema retry value thread 25052
handler rollback module metric config thread batch 81282
report level debug pool rollback retry trace batch 36296
module table patch gauge 71796
record rollback response index service gauge update 32170
role rollback counter report retry gauge 1903
session socket host counter timeout pool stream token 50575
table error audit thread port stream 13835
agent service token batch config error 9920
config counter user field query timeout module interval value pool audit 58161
service batch access window response trace error record user audit queue 11345
patch error token service socket patch query timeout 10431
index access response server access interval metric session update counter 65915
patch metric server update batch