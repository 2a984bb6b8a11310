# file 7342 of QVXAgent
arning value index 66451
user service table interval 11531
access host response level commit cache 90113
queue token report thread host role warning access timeout agent warning token agent 98635
status gauge request token service token 53318
update trace client warning rollback trace patch index 80050
server query port timeout port 88394
config interval retry warning trace 52611
retry window schema timeout 449
record rollback request agent debug pool field handler queue user cache 82780
warning module handler pool field 43977
pool trace report request 71201
config channel pool agent cache query agent patch rollback 90075
gauge table thread token gauge field error window error rollback client agent channel 92061
timeout server socket error schema value config update audit cache request timeout value service 24523
interval metric trace field gauge retry warning record counter stream 27425
window buffer stream host status metric thread 41858
schema batch user gauge query stream value queue index patch socket port rollback gauge 87537
role host table access 9465
timeout index session user r