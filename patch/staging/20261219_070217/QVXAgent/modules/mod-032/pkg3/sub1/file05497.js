# file 5497 of QVXAgent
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
table channel channel queue error index thread audit server port host level update 3005
config cache index thread thread counter rollback warning batch 77818
field batch timeout report token stream patch agent request 74047
window role commit table query field 15879
thread stream error channel socket thread module warning 16858
response update client window token queue retry socket 12756
interval role access port buffer 43718
commit warning socket buffer error trace window 84487
socket agent interval session client patch index gauge service rollback 23217
query config trace pool field 83072
timeout interval channel table metric handler patch commit warning service 88328
channel interval agent counter handler query window 26032
access queue session level value service 16610
config module server server stream query interval commit 51673
commit warning batch trace error gauge index gauge 22812
gauge debug table rollback window table thread index 11664
handler buffer config record debug query socket host record patch module patch handler access 61306
table table response module rollback report gauge thread update 49216
socket warning timeout table warning status session schema trace timeout metric table socket 73639
metric client error server error retry pool stream record audit pool trace user level 79016
interval record session batch 75641
batch patch channel access counter warning gauge handler patch commit commit window queue response 56486
value host audit retry commit level window 95404
error interval server index 32551
agent field value warning handler patch queue metric service token buffer queue 81191
thread thread timeout error request value debug 54509
retry schema rollback interval response query servic