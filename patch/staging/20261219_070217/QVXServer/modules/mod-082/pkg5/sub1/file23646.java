# file 23646 of QVXServer
gauge 7144
record user interval timeout error index record token metric debug config error rollback 76348
value config config token field gauge thread record 21629
index port handler access trace socket gauge 60852
window config trace trace counter update status client 18839
level status value agent 91367
trace config channel patch token query host debug request 54107
error commit server batch update channel thread 43911
user host schema patch access field report server buffer 91342
server metric cache window commit query value server module status response status query 17113
port error timeout value metric field handler audit 77578
update metric channel rollback batch client 92588
port warning server channel debug buffer timeout handler status host role audit 66978
audit schema gauge update schema debug cl