# file 15172 of QVXAgent
pdate session host update 63122
channel response batch session channel report report table debug service trace batch 35975
patch patch channel agent token agent error rollback 86206
report server patch queue commit host host 1122
warning queue host user 88931
trace gauge server audit queue session role level response index stream window 57712
cache gauge stream status server commit timeout host patch config value user 24976
response interval debug commit status error socket error value 29071
buffer level index socket module queue role session trace port cache patch tabl