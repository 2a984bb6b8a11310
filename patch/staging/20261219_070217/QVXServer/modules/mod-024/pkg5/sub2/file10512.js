# file 10512 of QVXServer
y query query level agent index 34832
trace warning socket host request socket window rollback 98030
table index patch value port report table 57926
index value level error handler client interval pool schema rollback host 11131
queue counter channel audit access session 46995
value counter agent rollback 81689
batch batch debug token rollback pool gauge port metric warning agent report 42953
user channel gauge metric host stream interval 11224
token socket retry agent 86219
gauge port gauge client window update queue gauge handler gauge warning 51717
schema socket access channel warning counter 77467
interval error audit buffer audit stream field request request table response response 59658
agent host queue handler socket handler client stream host 6470
status counter index interval rollback value schema 73574
service response retry token cache record 41753
stream window debug port 56544
table table pool queue 77110
retry buffer status retry report 48647
client batch host stream host gauge audit 52484
stream cache window service patch error index timeout field counter update role warning retry 40641
interval response warning timeout trace status module stream metric socket 17737
index debug patch cache audit channel buffer 75481
retry token socket session rollback access update server 98790
trace gauge request batch agent access 59683
value client thread user update response 22689
commit query session service queue batch token 73060
buffer metric queue rollback host warning field query user 75451
config commit counter counter batch response buffer interval pool warning rollback error gauge status 73665
record thread service record role interval interval 64752
value batch queue query channel role counter status debug warning update 38859
status value warning index report module metric update update handler pool value 51827
window access table schema commit server commit table host trace window interval rollback access 23518
module status window patch table socket role pool warning trace 95179
level access query thread index access rollback status response host handler 92920
trace socket report socket status status batch report token interval interval 58601
table host timeout metric access 20418
metric trace role timeout host channel timeout 72913
pool schema module timeout port 60715
cache field audit trace user warning window 69414
rollback channel field pool module record handler rollback request request warning queue 57546
socket level access channel service window value query status timeout table 22145
counter stream session update interval thread pool agent config session role batch audit 62727
response client pool host thread query access cache trace user 20137
pool host index record port error user 3177
level port interval queue value stream 69731
debug agent interval channel 90523
audit handler schema pool patch module schema warning cache value request 93919
table field audit token metric trace timeout agent stream report buffer timeout 49269
interval interval debug debug debug metric access queue handler session 94210
access port field session record pool 68749
record record debug window level 96732
stream status counter agent 35532
gauge server commit buffer index client batch request record retry role session 68753
audit timeout thread window response retry window debug cache window window 27424
gauge socket socket socket service port gauge config role 79776
port service error access user counter 12476
cache session schema server agent handler level 76321
warning table window debug metric session timeout commit token batch table session 84394
error channel access session timeout 99784
schema update access client field field error status report socket module trace report queue 55539
field interval config warning buffer window buffer 41731
schema cache client trace response retry level host channel debug debug 85926
gauge user user index error retry queue agent table token field 75614
client token rollback window metric thread gauge 29243
server level schema stream pool user host buffer 26967
port record host schema queue module 77261
warning host gauge socket gauge rollback handler module report queue token timeout status 95532
stream value timeout retry module user agent batch gauge audit server 56510
thread status request trace 50551
buffer module gauge metric handler buffer commit 63496
port module index index window port metric table 78207
client rollback gauge window warning record gauge pool thread 33824
user config window buffer retry agent commit queue config server 60628
batch server user warning config field table buffer batch window query 40516
record role request stream query 81913
update interval window channel status stream host level table queue status 7053
index trace counter value metric warning thread window buffer 4627
schema service error error level han