# file 16801 of QVXAgent
meout level 62866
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
timeout agent window cache server field response 35822
commit server interval value metric patch warning response 49441
client token metric agent record channel 22618
user counter metric retry interval channel schema session 33668
report thread stream patch rollback user schema 99926
metric pool thread field cache batch audit socket agent rollback buffer 72553
token pool request report cache buffer response access cache gauge 84047
thread pool patch config debug pool rollback retry table record 98479
metric thread server buffer table handler response 4949
handler error service counter timeout port queue debug 67136
level retry rollback gauge record 57402
response report agent service level 40395
record audit handler interval 73952
token rollback response timeout index metric cache commit table audit host host client gauge 62913
socket window error query query interval cache rollback user stream index report warning counter 18597
mod