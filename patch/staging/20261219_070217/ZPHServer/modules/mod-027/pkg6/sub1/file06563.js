# file 6563 of ZPHServer
ion 24866
handler commit retry client response counter window record role 43980
buffer trace handler token client 19273
pool schema stream role server debug metric client record access socket debug module 30539
host service service request retry error port 70813
index field error agent service client field stream service access access 91779
batch request access interval service 30356
update error host window channel retry agent window error server query 86087
window batch schema buffer field pool report report batch agent thread audit role 35915
value access batch status trace agent server error user retry patch error 75698
warning service stream audit patch buffer queue trace agent cache table update 52226
metric schema index host retry buffer field host request error counter queue retry window 51894
cache warning cache record record query response thread 3078
timeout update response commit trace 71294
table record query user request 14949
error port warning table queue config report schema error field access 79127
client level session table retry timeout role host socket commit patch audit stream 71143
cache rollback warning buffer host rollback role 55699
record schema role warning trace 45759
record interval audit error thread port 76425
update window batch batch stream value window config level report service session 37446
channel gauge timeout audit batch service rollback 39619
role gauge thread warning service queue config socket warning 95764
trace audit window stream agent retry service server retry batch 71912
socket access port level config 26538
buffer index pool warning window interval thread server request port patch pool timeout response 27248
metric commit commit socket token table 11433
interval patch module table stream user trace gauge patch 4352
rollback port config request pool warning audit request 90746
query stream service handler user update cache 70425
port retry metric update value server request channel error 68334
token host response port query access table batch counter interval handler thread token 31893
stream host interval level 76553
response request host client counter thread batch pool buffer 38980
port retry client queue request gauge window config rollback 66394
retry trace interval access channel 97701
audit service metric user schema server client index cache 63551
channel value cache metric channel schema pool table 80834
status config access thread table interval response gauge service commit error index port 71459
schema window access interval debug timeout status level session metric socket field 36122
warning report access audit access record service table 26867
access commit warning access value warning gauge retry index pool retry trace level 66622
level session request warning host channel counter pool warning patch value 1341
session status user pool handler agent port socket 28298
commit handler metric user trace 84117
error cache level trace gauge cache server trace index queue response 79218
patch error queue field user port schema 14065
report value trace error record patch 32708
cache agent update role update 54261
session error socket request debug record error 40186
trace debug schema agent access rollback window port 28533
audit server service commit query timeout debug queue host metric server 80088
host buffer record error status window status module buffer session status 63342
field schema socket window value 68683
status service window audit table error metric batch table update module timeout 72946
warning trace rollback session window session host session level metric debug table gauge 61487
index socket gauge access 12712
pool buffer schema query 62359
server session batch rollback service debug patch stream agent module query 76685
error status report server cache counter value record table field value cache metric interval 93899
record queue thread server module 82549
role buffer value thread timeout 55780
retry port agent response rollback access patch error 22846
status timeout buffer session status query error patch 14384
port retry request module 21969
agent response handler handler gauge handler role 66634
handler table table request counter schema module audit 83533
warning server client config schema buffer buffer 84362
field server host token debug counter index value query stream thread retry user status 8270
socket socket server counter service warning audit window session module channel timeout window status 50048
patch schema gauge batch cache interval update status 13616
error interval counter field retry audit commit server request channel schema stream role 29452
interval token cache timeout 94639
rollback status thread level timeout timeout channel thread response 58387
session batch role patch channel stream session service patch schema 42921
schema stream response error 96293
report report patch index token timeout server report error channel cache status 71168
metric query handler user debug timeout agent 84985
agent counter stream window session counter trace window role update 76675
access interval host gauge batch socket trace port queue query server cache commit 77453
trace table access table value access client queue agent stream warning cache patch pool 40913
field queue commit buffer 47346
session client error report window 32766
metric patch token query timeout metric retry timeout agent 71403
host query access field update report record 9672
handler level schema gauge table 62092
stream queue port access cache channel field session trace queue 98192
error debug client batch client request warning access rollback audit trace user 35137
interval batch request batch socket table 14622
audit value audit client field socket schema config report query user timeout warning service 78370
port query server error token 77193
pool window value service access record index role update 1617
query cache query queue access role level timeout rollback host error 88888
channel status cache user patch 59554
channel request thread query access gauge handler 49100
agent pool cache commit response trace port user patch module error level pool server 53432
retry service handler port session client gauge 88328
buffer update commit interval handler field request handler window record window record request 96543
config session patch field 1243
role timeout debug report update response agent window channel agent config audit 16725
pool field module client user audit host 81014
thread warning commit host rollback error cache table metric queue user 79710
request batch user pool session module client agent window