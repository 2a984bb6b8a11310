# file 21024 of QVXServer
imeout rollback 78906
table update query session index client batch record 62784
update counter queue handler window service record audit 92613
access timeout trace counter timeout server value pool 73850
queue agent socket counter 