# file 19770 of QVXServer
c 36500
query channel debug agent commit field pool record level port 13818
buffer config window timeout port 37758
schema report role port status queue port timeout agent server server 38670
metric channel value user gauge thread client report interval retry rollback client status 56881
record response access metric access user config retry interval 67789
queue host record server 60338
service table query pool rollback record table module update 2466
window config counter batch config value index index rollback stream interval 24534
queue port client update access 90156
service metric access request record interval value counter metric 43511
port counter commit thread gauge value socket index record token retry 99411
error record metric window gauge gauge query index batch 94347
channel cache audit user 20349
socket buffer token warning response index error service window patch audit gauge port 16974
patch schema service rollback module rollback 8577
handler pool host host 8193
timeout window retry stream status metric 6779
window gauge commit error request session counter service config 2378
cache pool metric level stream client retry update request 98619
warning session window session field response module field interval gauge config audit trace metric 71074
audit schema stream gauge update pool window warning 18370
stream index server level commit access 37125
gauge report timeout patch request 62401
field user service handler stream role config gauge patch queue 5363
module role host client 45542
patch index record counter commit agent access agent stream 66985
module channel access patch agent thread response status session batch request 25889
rollback update window module stream 92355
host handler config audit buffer counter response response update query module commit index 23128
port user interval token field gauge record module table 4273
thread batch warning role warning stream channel agent query handler socket port error service 48366
window error config queue 88797
index handler warning agent module buffer user window trace warning session user 92639
agent user config warning window module trace batch commit window service field 73326
response rollback retry cache pool channel interval stream table record service status timeout 93258
buffer stream user table 31744
host stream config table token timeout module 31168
debug rollback error service update 85923
batch timeout client queue port patch cache index field socket session host index queue 16275
window batch service socket handler warning window access update retry agent server thread user 21542
access trace debug stream query buffer service warning timeout report module record counter response 99063
patch queue channel session 65744
request service socket commit timeout record level client value audit user record buffer 78063
query warning user timeout table batch commit field 83408
trace session debug response rollback query 6368
record update buffer table 62917
table 