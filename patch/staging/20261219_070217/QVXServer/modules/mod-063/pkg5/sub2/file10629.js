# file 10629 of QVXServer
 96822
counter pool config token audit window pool thread query field client update 32995
agent handler stream interval module queue socket 93460
warning user host level patch 31857
status stream index timeout trace user 87638
server access buffer update timeout query 22991
index warning timeout gauge cache pool value socket pool status response request field 23295
agent query schema metric report pool buffer update service agent 39281
thread trace socket pool 63937
request response rollback handler update config audit 66124
record level rollback patch batch server record 88439
query session channel counter thread channel patch rollback token token debug index 1923
queue thread socket token report level access request token 96228
error table pool update record gauge audit commit interval config timeout debug session client 3429
agent user status table 51855
gauge config error counter debug agent 82798
access update host batch buffer patch session interval 15318
field request schema warning 41684
role metric channel commit retry patch cache buffer request cache schema rollback 55922
trace debug token socket value access port port cache 75931
queue trace interval counter index role service error 67145
gauge retry queue service client 10730
rollback queue cache module window interval record buffer cache port 21951
value server service session pool schema response agent response cache report module table 8259
debug schema rollback access channel module debug queue index 25194
interval token channel batch stream 27386
agent port warning query report server schema audit index 902
thread field user audit service access update modul