# file 7523 of ZPHServer
counter 5556
role schema level patch socket 6331
value stream host level window audit host metric debug record 44240
buffer user client timeout config timeout batch server metric agent 73055
schema counter metric access host pool role query status level debug request channel 34542
update audit client field timeout report counter pool 99158
host client response handler record level stream report index 5377
window cache window counter request handler update module cache queue host table index 99761
agent commit host module table rollback level agent role queue 89092
socket user value access rollback commit role level patch retry socket report 9457
table audit port commit retry queue agent host gauge window queue 17641
metric queue buffer batch client retry patch schema agent response table level field thread 2335
user client query record 30681
rollback server agent query status audit status report 10471
field agent channel schema stream 79033
debug table batch interval counter 64801
user access schema metric port retry record error warning warning service 17491
audit interval gauge query value module access cache status client value 85167
debug window status debug server retry module schema 89801
field queue record field schema interval query patch server 67166
response session debug response channel timeout buffer metric retry config retry 7456
handler query agent field commit pool schema metric error 19954
access interval stream report socket rollback token config window update 78785
field port counter debug patch channel port metric 41548
response report timeout update timeout batch counter value debug 60148
stream module index port patch update 52951
server stream queue warning metric schema handler window field 3106
service socket value patch audit retry commit client cache 9259
query user batch config update 6347
commit channel debug pool buffer rollback window 56590
level gauge update batch pool client 4969
module index cache table interval value patch window patch channel commit thread 7128
window thread request role audit channel 78027
client queue record gauge 50796
debug level access level server socket cache gauge rollback 30547
request window port config server status commit thread cache pool config handler 93687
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
counter handler config port warning host session metric audit channel request session val