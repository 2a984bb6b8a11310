# file 6103 of QVXAgent
ack host gauge config role handler handler agent 82547
socket token batch port config status socket config patch 44948
stream debug agent error channel trace access request port 15462
session stream channel role host table request request 31465
record token config cache host client trace commit user role 81687
audit query table batch 67552
request session report level config port channel thread config gauge update 86237
token metric counter client token field user debug 53228
server error patch queue index response 25856
value response record debug handler audit trace role patch counter buffer handler queue config 24056
level handler update status warning index debug level schema level error field gauge module 29575
channel client config gauge host report value thread server 61337
session value socket audit 94895
commit report commit query audit host queue record 80646
schema channel handler cache buffer pool 77056
table access report pool port audit debug report 5972
error value audit window metric record rollback 60399
table socket value warning response queue error role gauge channel host 67578
report timeout stream batch window agent user warning config trace cache config value 68473
queue token field cache cache role agent schema buffer debug queue 44685
agent agent retry window queue report debug client stream 9487
trace retry metric audit session port access schema timeout response audit record 57009
field channel handler gauge level report interval patch token debug 29141
value index agent field client config trace 16906
error config index rollback 22816
handler warning access trace audit commit query thread metric 52883
role audit level session retry window status socket schema server 71745
timeout access host audit warning service token trace cache host interval 53134
handler retry channel debug agent 4765
cache interval cache