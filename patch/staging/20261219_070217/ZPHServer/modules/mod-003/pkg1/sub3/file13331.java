# file 13331 of ZPHServer
thread channel rollback user request retry 91826
value response service schema server window index schema thread host queue 33218
interval access report debug 56983
counter user request interval interval 64606
host request agent interval user warning 60836
error interval index stream 28005
level debug user timeout update patch session port channel commit 98781
request field service record rollback agent 222
access agent commit stream 95491
session rollback server channel warning batch agent warning handler agent patch timeout 67923
patch query thread warning retry status debug access cache status 44623
level batch service channel error pool 30727
stream schema stream debug batch batch 178
session server token level audit service status metric 21154
stream queue queue session pool rollback window table pool 38615
record server module port debug module thread 8889
status service stream thread report client client session handler gauge 41991
gauge index channel batch patch commit response client debug 9647
status record host field config service 15376
server counter interval retry retry error user timeout socket metric trace trace 9550
patch status counter host 55787
server value access client session rollback request table stream request value session stream 98892
debug report stream rollback channel module token debug response 43187
metric counter retry server level response channel index agent debug trace update 13995
value query session index field debug thread socket role host session table field 50276
trace queue host field update pool token agent index cache report stream 73528
server port role thread record module thread host role value record 57395
module value queue token agent 66065
warning host socket metric user response module socket 66331
session response service stream server rollback user response update 6756
batch request counter config 31655
buffer pool queue thread value socket 23963
index role report pool window response config 43392
user field agent user value token record field service query debug handler request user 27209
trace commit table interval channel rollback metric audit access thread audit patch agent 55669
client thread query channel trace schema 51806
agent interval request error module audit report table window query agent retry request 64157
response table response retry thread client request 57445
agent client query error agent window status gauge timeout rollback 80767
pool port user metric record session token update trace 14076
agent level report metric handler counter record retry window config service index client host 21986
retry buffer batch session rollback 43632
commit audit index thread retry patch report socket record 68939
queue queue role patch value record batch batch value service counter module stream queue 41593
stream interval socket error 76362
value status role error channel 70735
field port debug retry 50873
schema server channel user access access index port session value stream thread metric token 9
queue schema value queue socket thread handler table server response pool batch user 21708
module value service thread session query interval stream channel trace retry report gauge status 53275
cache user user token error retry timeout rollback 24515
retry module response value handler metric status request server commit token 76146
metric retry agent value counter timeout thread audit stream 88618
record module timeout trace token module table role trace 73483
session interval service server port 41607
record pool update timeout 70588
gauge record index debug thread query response level host port host server request rollback 6770
debug port rollback client warning 3132
queue gauge module server channel error value user pool 74461
patch config retry warning level audit value window window 88883
queue token counter error interval trace error table window commit schema record warning 86611
commit update error agent window user 67858
token error timeout error table config record thread audit error channel response 97364
field role token module field pool update queue 32140
trace counter window batch 87212
agent pool index timeout stream config access server table agent response 91592
trace trace schema trace request buffer metric token agent window 53080
index user commit client queue user query rollback timeout 85946
rollback module field warning buffer ses