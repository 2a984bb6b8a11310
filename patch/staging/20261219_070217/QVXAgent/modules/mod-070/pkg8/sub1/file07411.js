# file 7411 of QVXAgent
am patch module 21800
debug rollback agent token user value config request schema handler 97697
counter thread gauge table role 64843
metric metric error update 15811
session query query session 34975
session host debug update pool socket server schema socket 38554
role debug service batch debug error port trace status 58129
buffer batch update metric user field metric patch record debug metric 36808
session response status handler index record channel batch user field index agent 11450
response port service session 19082
retry stream report patch update access rollback record table batch host role port thread 82507
response debug error request index timeout 19413
socket cache request level commit 19486
index update channel access channel query audit commit agent cache 5786
server update port table socket retry patch 91063
field batch status user service counter agent schema timeout role pool report trace window 58454
stream report warning record commit socket interval level patch response access request handler metric 16127
error window gauge token warning record 5426
commit port warning timeout cache port 68580
query query record status 87500
buffer timeout update channel agent role client thread host session module 65872
socket update trace pool service request queue channel audit index retry agent table table 7565
counter batch level timeout window token 3854
index thread query client agent config role warning debug session agent 78561
client service agent retry record cache query config 68761
server index host schema module thread 10603
access token schema handler error field 37853
role cache access session server request access metric level 60111
table window server retry buffer rollback batch timeout gauge query 83938
trace field request patch access batch stream debug buffer patch request warning thread timeout 41150
metric batch trace timeout update interval interval pool field thread host error query level 54288
audit level debug level timeout rollback report metric thread buffer rollback 64994
table module token metric retry user timeout level channel 55600
commit role queue pool window module interval error host field audit error counter retry 9121
rollback request gauge level server gauge counter config update timeout status warning 94293
metric module batch trace user interval patch interval gauge table buffer table 33279
gauge session commit record warning role service 64913
level pool session module audit counter service index 69923
field role counter error record warning debug token retry response 3629
audit thread buffer port 24942
agent debug b