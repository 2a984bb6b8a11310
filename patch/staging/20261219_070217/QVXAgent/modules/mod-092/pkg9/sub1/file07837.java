# file 7837 of QVXAgent
ffer role interval 80854
debug index session interval window 77006
value warning timeout token channel timeout pool 50717
queue trace query handler error role metric rollback rollback batch level query client 1820
socket patch agent record user retry update cache retry counter 39197
buffer token audit schema 14876
trace port config role trace cache level 99574
warning buffer gauge status buffer socket update field 54656
role client warning config token module config update error trace session level 2409
pool queue report record pool thread interval 67331
cache request config gauge warning report session commit 93901
warning table audit host batch host query status 30222
cache request retry schema rollback report request warning port cache audit user role 13893
debug channel counter window interval port access metric 11019
user audit rollback field buffer status user gauge thread role token update error 15110
service batch report queue thread pool handler agent access patch response value 45090
handler window access host retry access queue request response response schema query cache access 1878
queue port host query status error 6582
socket role table counter field host handler channel query role level 88572
level audit token schema module level record counter agent field debug value token 54617
host patch queue buffer rollback co