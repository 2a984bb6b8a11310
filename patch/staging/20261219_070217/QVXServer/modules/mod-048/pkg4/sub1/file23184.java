# file 23184 of QVXServer
request error update request counter role interval interval server 38048
batch host level patch host update level module cache metric metric 24335
token session record agent client port patch audit interval channel level pool user metric 71109
warning session update queue warning interval channel buffer handler 63609
thread report service host batch role client agent report batch level pool patch 2539
token value user user retry debug 42101
timeout batch counter rollback access schema status value 57274
server audit service handler record audit agent service patch 4756
request patch port update agent stream patch token batch user value debug 10473
module index server buffer rollback retry index 67523
port level counter level field debug status metric module rollback 93092
gauge thread client error record queue level role trace warning field 12224
buffer commit channel access debug server client gauge 25035
warning queue warning metric handler schema queue window port gauge field socket 81520
patch access gauge status 7794
audit access update update agent record interval 42888
trace config request access user host handler agent stream cache request interval