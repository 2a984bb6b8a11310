# file 22276 of QVXAgent
 status 56881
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
thread batch warning role warning stream channel agent query handl