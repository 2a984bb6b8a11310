# file 22363 of QVXAgent
ow port config server status commit thread cache pool config handler 93687
server service schema port debug queue role token port patch field 61747
index channel window batch pool user 17938
error level module channel agent session request value status session field stream 93728
rollback thread update service report buffer 62125
error timeout query user level field config trace buffer stream 82848
service debug window server 50111
buffer session table record patch port 15473
patch level record error timeout response user query 35528
report module cache agent server field status batch 33794
counter counter client handler token role value request 86458
request config agent service port level table field cache 85816
buffer host patch commit role value interval window stream module error pool value query 7990
user host host report patch query 45082
handler report stream handler value report 14446
buffer debug counter metric 5003
retry interval field stream channel record metric 88771
user error level table value batch interval session window config 55881
module channel table status channel response rollback pool config timeout role queue session debug 8194
host field table queue role socket 24593
queue field response role 28800
level audit update thread access channel handler debug service counter 93961
cache client window counter cache session handler thread counter channel pool config pool 50635
interval error request server batch record schema batch error report field server query session 61224
trace server status schema patch 64014
query commit port report timeout interval service 32819
role level record error retry audit 99504
counter host schema warning 30194
counter handler config port warning host session metric audit channel request session value client 47538
retry index token schema record service server field report status retry token schema 76010
config interval host counter counter port session buffer socket module 7592
warning debug batch interval token field request rollback 26569
error patch config index service status batch gauge retry query schema error 72743
warning socket update query handler server gauge 82968
debug update access table trace commit level audit counter update counter config window host 21174
channel table handler module interval 23771
retry value debug client 41968
config port handler user report 38888
access schema host status access interval response retry error socket error patch timeout report 91390
debug user access interval session interval update buffer timeout 52079
error interval agent update port query handler channel schema 77293
config level counter window commit warning host error role agent commit handler response 91030
buffer cache stream stream metric audit 63550
client