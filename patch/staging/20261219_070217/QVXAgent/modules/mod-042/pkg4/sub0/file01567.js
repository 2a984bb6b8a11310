# file 1567 of QVXAgent
arning field stream timeout pool cache record session role warning 34758
field error stream window 8000
thread port level access value stream 9192
rollback thread table user user window interval error server session client schema server 34838
agent host role rollback channel query value field trace 93172
host channel socket report value response cache 95816
window trace field module role buffer queue 79903
queue server response port error retry module 99152
timeout handler session debug debug server trace module user socket buffer 66821
commit request audit rollback warning patch trace user commit batch 12808
update level schema query gauge debug commit timeout access 33349
socket window host client metric host gauge 58163
interval channel audit commit update query update debug metric commit update config report 26028
patch client stre