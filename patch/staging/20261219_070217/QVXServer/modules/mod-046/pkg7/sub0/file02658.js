# file 2658 of QVXServer
t session error socket metric update warning 18508
report warning window socket pool port thread cache socket response record rollback retry 36218
metric socket counter port 64887
table update interval module batch record interval rollback session 78811
interval service server schema session rollback value debug host 91468
interval schema agent record commit schema field user rollback schema socket client 29908
commit debug metric update agent gauge client channel access user audit agent gauge index 5706
table channel query client error 77704
interval index service stream stream 59823
agent counter buffer window session session socket port 62631
role gauge request batch error pool debug access 62