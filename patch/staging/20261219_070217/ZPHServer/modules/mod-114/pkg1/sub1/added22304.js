# file 22304 of ZPHServer
ge host error report cache 56407
buffer metric server timeout role port schema 7257
counter table stream record role audit access pool trace token 55163
field level queue audit field schema user trace gauge service server field agent index 15898
patch user role interval socket timeout rollback access 54152
port timeout counter query field access buffer channel index 1753
access channel audit window 29877
stream commit field session thread patch error socket batch client window 14652
stream schema rollback buffer update warning interval access agent query client report retry counter 64467
host level token patch response channel cache module update queue timeout 56149
index query value host timeout field session config field level warning schema 78588
level host warning counter counter module host status trace metric rollback report table 39132
retry debug service commit cache cache access 22462
window access error module pool audit session record response 33737
thread warning cache warning index table schema commit port session pool commit agent 85413
config error counter value trace update 95248
schema service warning socket rollback 19837
socket field window role pool config commit 92272
value status value buffer role 36304
metric index update user index report access commit batch batch 