# file 5145 of QVXServer
dit 11344
user status audit stream request request user role host level retry 58872
query host report batch value service index retry query 69190
cache audit module metric 88858
report retry retry server level module commit counter 83773
queue rollback handler level queue role level report window pool timeout port interval 14825
report record channel status index request agent error schema user 99892
patch module warning batch response level 60199
pool access record request thread 52300
service audit stream update warning role queue socket user patch audit server 49340
patch level gauge index interval gauge handler interval level 68597
host schema port service config cache 20043
token stream report session access trace commit service schema port 2413
access batch retry interval 27080
buffer update service retry query timeout 82669
port table response server thread patch queue error socket field module response 67510
report metric user role 89085
retry value service audit rollback access session module value table