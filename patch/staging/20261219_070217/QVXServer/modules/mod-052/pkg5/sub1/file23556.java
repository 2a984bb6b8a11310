# file 23556 of QVXServer
r query commit rollback channel warning warning interval field 18683
stream report field metric server stream field trace 88848
audit token rollback query cache field queue 3520
server schema access user metric socket 24329
access batch update cache agent client 60830
interval channel timeout port buffer warning 39765
retry level host queue request record gauge service thread user agent stream retry 21731
access request response user batch warning window token warning level user access session handler 4438
socket field client patch patch schema timeout retry level 32089
patch schema agent config buffer 69676
port query stream host pool thread batch client metric 69753
window debug