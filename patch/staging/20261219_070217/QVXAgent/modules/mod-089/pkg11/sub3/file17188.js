# file 17188 of QVXAgent
config socket cache rollback server 42104
rollback schema level update status access status buffer metric query service socket timeout 95104
rollback counter config query response thread trace buffer 88307
index counter service thread status record role error queue host handler patch error 39056
timeout host pool trace patch 22751
stream access queue record level token query report window batch server agent query 84395
report config module timeout buffer field rollback field cache audit user module request thread 88009
value socket server channel buffer debug rollback metric error debug user access rollback user 96512
role service interval token client debug timeout audit socket host field queue 67667
socket level debug service commit gauge buffer cache access access window 35580
commit client request stream 39