# file 23238 of QVXServer
g role pool client debug rollback module 40159
buffer session window channel module service user batch session role audit token module 38880
socket debug channel trace retry port pool agent warning handler 86567
error role session thread update port 83782
query report service commit service thread retry port status token stream cache 55452
query gauge server index record retry response response index 27850
rollback access config counter schema port error error rollback thread cache 5352
index update audit report report metric stream 66419
retry response window thread trace user timeout 92017
stream agent module port query host warning channel status config debug 11813
pool counter field counter service agent value retry table index level window 79115
buffer request host metric service table status status 57450
token level value stream 67666
port error token queue 1367
request buffer report debug retry report 13545
access buffer metric table retry buff