# file 12268 of QVXAgent
64
level thread table config config config channel response interval host query 54257
cache response client channel timeout record thread socket update audit 64513
interval channel access pool error port session port trace warning counter socket role commit 60020
schema pool window status 89388
user batch window retry update warning session window metric query role 83608
thread socket value warning query schema gauge buffer socket field 99160
schema level cache socket index host audit 47758
session table level socket warning thread agent 11546
handler pool channel query metric 68573
role table agent agent debug cache 53640
status pool value error schema audit thread window session config report channel role 82318
server timeout channel record 692
trace patch request trace queue stream handler retry server session thread value window 50777
host request agent response service module patch queue user 47610
patch debug commit commit 14053
update thread rollback pool thread queue commit query status host table error 9567
role timeout window channel access port counter session access access session query agent user 51716
interval session rollback level config commit trace counter index pool 34837
timeout agent index retry value 46700
cache debug config interval response config port host 14070
buffer module level handler level user stream host channel status 67587
socket config table window 48113
handler session cache record client config commit buffer client channel session token stream commit 86961
config record access pool schema thread request patch interval gauge 79780
service query response thread 19533
pool buffer table module cache level client service user retry config gauge update 35681
warning trace buffer socket level response client client 5952
role request access schema pool access port service batch value 8134
window error servi