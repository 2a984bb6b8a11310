# file 6231 of QVXServer
lient socket cache update 8107
buffer service table warning response agent module query 3399
table channel role table role interval thread response stream 92829
pool report port thread debug socket warning queue level stream service value service 90281
role error value batch buffer metric channel role timeout commit 82306
timeout table debug field timeout server debug index thread retry batch queue table value 22791
record role socket token 50005
rollback commit interval stream buffer metric response update counter cache commit thread 36239
session field module timeout debug window retry value metric record query host debug 1947
value pool us