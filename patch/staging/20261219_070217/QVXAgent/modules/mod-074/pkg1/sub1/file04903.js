# file 4903 of QVXAgent
port cache record thread patch value warning 34031
field handler client thread metric counter 21242
service trace value level thread 77506
level field error trace trace handler access handler service report timeout debug access queue 83499
user module access level status host value batch module module gauge status 4296
error report config error table pool status timeout gauge audit 18917
counter timeout thread queue 87227
port value user token service client 48165
level error audit timeout warning socket user index 96013
warning error socket index token batch counter thread warning channel debug counter 10648
agent update role thread batch index warning value response 1887
field host trace request queue access access record debug host 75401
interval config batch window request trace session stream response socket record 13275
debug status host status patch stream patch warning index record counter retry user module 79770
response batch index report stream pool host retry port handler commit access record 88146
update module table debug session commit socket token batch host client handler stream rollback 71153
thread agent channel queue retry metric config host request client client rollback role 95501
token session counter interval host rollback token trace warning session config 38160
warning query record field error table batch warning retry 25947
retry error buffer trace request module 62933
stream window server patch batch queue response config 20573
report interval port retry rollback record request service interval audit report warning 3218
access record metric pool patch server gauge window pool response update window update 82571
warning retry cache patch host queue table 78996
client index agent thread warning handler gauge module a