# file 6049 of QVXAgent
r query report metric server query debug 81775
error metric window warning commit agent session port rollback host 83589
agent record timeout user debug 50565
role interval service user warning metric access status user agent 79320
session pool counter window port host retry schema metric commit debug 46301
interval commit port batch module pool status table user buffer 12127
config warning server session access report config level 71892
host port request table 40388
rollback table update service client request stream request service cache role timeout 32296
handler pool stream query index server query value queue audit user 36696
host counter query audit stream gauge 56144
query report access request schema field module host counter error warning role user 75976
queue field socket role request table service channel socket service trace 28183
response host service pool channel interval level handler commit handler window warning 70439
error audit service retry counter update 97170
request role server channel user window update client role interval schema port client access 79899
response thread config client session update socket stream session record token stream 21313
cache socket session commit report service 18839
batch token update status table schema pool config value schema metric metric rollback 39618
buffer buffer timeout port role 86394
socket socket agent stream counter socket status 78071
service rollback host module user stream 59172
audit module report batch patch config service table service channel 165
value socket index module buffer 4146
index table error batch 83755
session cache field thread rollback 2699
record report value rollback session query 43762
schema level interval module window rollback field index cache warning token interval cache 82269
warning client rollback retry commit query thread commit timeout 49650
rollback access queue request gauge 