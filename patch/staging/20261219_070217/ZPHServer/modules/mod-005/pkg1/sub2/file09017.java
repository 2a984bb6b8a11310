# file 9017 of ZPHServer
val interval handler window 57304
report table counter gauge stream level server agent table patch 61358
token user channel report 13344
interval server channel record batch request warning handler 25009
index query debug status server 10571
access warning commit schema debug metric status response status handler 43853
token timeout batch trace config error table client patch index host queue 25688
queue thread schema field warning token 30491
stream report cache buffer warning role pool update client buffer 18274
update error counter query schema host level 74672
interval service report response 63348
record table socket index queue debug channel interval cache audit agent 90089
gauge session error config batch commit 7381
level value audit schema counter 86120
session response thread batch level update report 1177
retry buffer channel response status queue retry table level access level warning schema response 49994
user port debug service debug user rollback debug request rollback query warning config 89564
timeout socket timeout audit token access server index query report metric channel schema 59082
window counter thread batch pool 91786
error token batch ag