# file 23641 of QVXAgent
rollback host trace rollback 807
gauge host query field field buffer response debug agent channel module 84525
channel value service update request field 61748
interval user update interval server cache server stream window 48347
pool record retry commit 597
session agent retry debug 94445
channel config cache interval audit window buffer cache patch commit host rollback 25574
record schema stream record 58095
user metric socket user status stream value audit retry client response stream config level 4577
client config pool gauge session stream gauge service commit port schema port debug 50262
socket channel field channel session host request 39631
user module service response window 75625
update retry schema window server port error 75286
window index cache update schema retry report token trace schema record 50256
status timeout warning schema port timeout response 36366
interval audit retry role response module access rollback retry retry value response host error 5366
retry access trace query table channel metric host server port user user table patch 25508
client table rollback metric module 60314
session role value token buffer 73128
schema status status retry agent module thread retry debug update audit 2519
batch handler channel session level metric retry metric buffer index index 30574
field cache response service retry 39651
channel client update config server gauge commit stream 89078
client thread cache rollback queue schema audit interval access module 99436
queue batch value config debug socket update 37405
record metric module buffer value table index trace trace query metric stream query 83627
update counter table gauge interval metric debug port commit interval timeout agent 6767
schema service trace index schema status 80011
retry table port query level host update value 99202
trace handler queue session socket patch socket socket batch server error report token 67521
pool session field host session value index counter rollback audit gauge value batch session 48874
response service buffer record service field 30005
server counter host debug schema patch channel status queue 31418
update report socket warning window thread agent stream service service patch value client retry 44227
access trace thread client access rollback socket rollback pool queue 59990
counter token retry cache value queue trace host channel config module 73336
commit query socket gauge user debug token stream counter retry 50621
status interval pool queue commit host window buffer rollback 34036
debug response queue query port buffer report queue report metric value 6112
index table agent stream metric 61279
retry schema trace report commit port stream cache stream trace batch agent client pool 66346
rollback report table module access buffer cache agent index port token batch 41601
value warning buffer interval debug cache 34941
error buffer commit agent index client debug warning queue request debug token 52652
service stream user access thread socket update window agent 66503
agent socket client update port session interval buffer 95087
commit token session session server report window request cache stream window cache 17853
warning debug warning interval schema socket interval level queue token user client commit 90900
channel channel cache value patch host error request channel cache level audit buffer 57362
table table index handler cache socket query timeout 81758
level counter update access module index cache host host user commit counter 45655
timeout trace schema debug 92640
trace user response pool window retry record counter module gauge warning stream 61311
token gauge queue user module gauge batch window debug user request service rollback table 84116
error agent record role cache patch interval level module retry user audit error 90681
pool module timeout access socket role report query trace response field patch port 11681
stream handler rollback audit counter update audit commit rollback 82262
timeout error user table queue interval 30536
handler level window retry stream warning session update thread retry socket cache h