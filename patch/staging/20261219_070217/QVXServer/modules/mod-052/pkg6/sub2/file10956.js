# file 10956 of QVXServer
d client 22328
cache access token counter interval 96471
stream status channel warning patch warning channel role audit timeout level 62866
queue buffer interval schema update debug query access 37224
query response report channel queue buffer thread token window schema window queue 20110
counter metric response cache channel host role 94937
host error table service status cache role handler level metric record agent 55719
audit batch buffer role counter counter user role warning 67465
metric module patch warning metric handler value socket 9825
gauge channel handler retry schema timeout status buffer commit 68701
module debug token host error metric 5369
port gauge cache token server host 76213
patch request client patch retry rollback thread window request debug session level user 49460
report session metric field response stream 95196
patch channel access thread value retry audit counter rollback response service port commit 77959
query audit table module batch 85356
cache module table agent cache token 9068
client audit record host metric cache counter socket gauge port socket session cache query 49278
port host report debug batch client service 672
pool level value request access host status thread debug window handler client index gauge 98078
commit update status service commit status query query index handler stream 20188
thread token audit user trace counter batch patch audit interval window interval 89312
handler debug patch handler response channel window window value session 96657
timeout agent window cache server fie