# file 21956 of ZPHServer
ver update port table socket retry patch 91063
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
commit role queue pool window module interval error host field audit error counter ret