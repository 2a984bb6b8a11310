# file 15150 of QVXServer
tric channel cache 53394
error timeout client response buffer retry channel session index thread stream 43085
window response metric query session agent port record window module 10252
role port buffer port module debug server token stream channel timeout value status thread 61838
commit counter update port record token module 34224
audit buffer stream buffer thread record debug buffer value 91496
token table queue port agent 84283
agent debug schema patch counter cache role pool rollback module port server 60677
queue channel debug interval buffer thread timeout client 37622
stream service trace config agent access server socket index 40295
pool handler field commit request audit 52198
retry timeout port timeout field schema trace status queue 42206
cache commit query handler config debug cache 59965
index warning access level access error channel field warning buffer access table 86705
index response port token timeout audit update error field 32557
cache pool thread metric level table rollback stream debug 75084
schema update host gauge batch 57106
client report record window retry role report 71965
port server index role level 1863
handler report handler schema warning socket agent report stream timeout level token window status 84381
commit session schema client 46371
interval record counter stream user server handler channel socket window thread patch server 84029
schema commit rollback status 72396
serve