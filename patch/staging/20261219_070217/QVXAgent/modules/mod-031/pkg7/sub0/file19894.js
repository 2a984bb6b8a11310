# file 19894 of QVXAgent
ror retry gauge stream 21110
server session update level window session trace thread module trace 60810
thread channel client patch 49025
window record status role rollback timeout 57989
port client cache table value rollback record level 72709
request token counter trace session field audit commit audit retry token host module level 70150
server index warning token schema patch client token session commit window gauge record role 83969
stream window level index role request window port commit metric host 24571
agent role commit server commit index 22140
modul