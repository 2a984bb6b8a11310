# file 16463 of ZPHServer
uge port session 16432
token port stream commit stream metric counter trace session token report socket commit audit 95450
trace timeout patch field config 45351
patch level query batch socket cache pool config 81350
audit update value patch token batch queue token 49685
trace token config queue server batch 94086
schema service port patch 77644
record rollback client debug record 97747
commit cache error service 31018
counter config window config window timeout 99259
server retry index query 45211
session timeout agent agent table query query metric response queue access query update 38595
user report record query 92227
value request report thread query session status access timeout token commit buffer schema 44840
buffer value stream host thread counter query port debug field error timeout channel 64764
access request socket thread update config 26891
host query window buffer client handler server query cache socket update handler host 10994
debug socket report schema buffer query port debug access module role interval rollback metric 14263
audit cache thread window 7160
gauge response schema timeout warning 96335
server batch warning stream gauge rollback counter port interval token warning status cache 54180
response module counter client service port gauge 78623
audit channel agent stream port commit agent patch buffer access 72589
channel server batch status 29869
service client batch buffer queue level schema 20700
record retry rollback rollback retry socket agent patch server service token agent interval update 85407
thread rollback timeout retry user port config agent retry pool table record 91961
commit trace error gauge user level socket query service warning host error 82546
audit queue query gauge level batch module counter cache window debug field update 97363
pool role retry gauge role query error rollback response user report 20015
trace level host timeout status server commit 58069
error cache record socket schema counter query update table role channel 11365
request session audit user error warning record client stream config access 8692
config counter error query 84112
host field value socket session retry response 34909
request thread buffer role field access level patch 12226
field cache record service 1207
schema commit warning batch patch access batch value channel warning metric 55284
index token window audit module retry field gauge handler trace level 84770
retry patch request buffer warning batch port response request request stream 28023
agent level server patch gauge thread debug warning report module level patch response queue 1486
config socket index level channel update counter update 23196
query client client service pool session 52199
audit role rollback status host window handler client counter module batch host index client 31935
pool socket error client patch 1531
socket warning stream level role commit server cache level counter access 144
retry warning channel session host error gauge 86835
request report batch interval access 73759
commit server interval patch request batch trace host retry thread client interval debug 19947
thread agent gauge agent value cache channel channel schema buffer commit query pool record 44088
report request warning table socket query batch warning 30327
access agent request query access port commit status report 97223
pool user retry host host audit module buffer error report warning handler 88384
cache queue level cache record session metric pool thread gauge window warning 2854
channel queue token request gauge schema counter response queue agent error session host 57552
channel port record role metric 11838
counter record module module batch server port report metric buffer config counter 3046
agent value commit record batch session index 63487
service batch trace interval request session status 48624
commit trace pool pool role field 85773
counter record token metric thread 69989
window host pool status 82159
trace role socket interval commit report queue role error user 87376
buffer batch thread field port port interval cache 13559
role stream cache retry patch client retry config request service window 19018
error gauge service report agent 77113
record commit counter field debug service report batch client window access user commit 12050
session access debug token token handler interval batch config pool module update buffer 36021
handler field record commit trace commit commit session counter cache gauge pool 86851
handler commit record agent host agent cache interval service 23296
level port trace audit queue session 48892
update buffer query update session retry query host host record config error 85415
trace update record metric access debug report config interval update session schema socket 87164
gauge user handler trace schema report retry update host buffer stream retry batch 97830
record role port queue timeout timeout handler interval commit index record port 5490
patch handler handler port queue trace 50848
warning channel error commit rollback schema session timeout interval token 62107
session role session channel 7473
token query user warning token port server cache access value buffer thread error 85372
session status report interval queue request value table index 96561
token field retry retry report 42675
config token schema role interval timeout queue user server 43408
service agent commit thread 