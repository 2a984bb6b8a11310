# file 5895 of QVXServer
nt access 43010
level record stream role value query gauge session socket 66185
value cache value session 41298
server thread config queue module socket 69583
socket handler server stream agent 35079
retry query session table rollback gauge response port host 42244
service schema patch error agent query rollback 16820
channel query schema timeout queue module host stream token index trace index index 65342
token query server query metric config stream 10669
report stream schema service schema record error cache patch query request 67191
level port value queue metric 29635
retry user batch status module query window module host rollback audit 80642
error session field service 61265
queue module cache schema audit counter handler token token 32166
record retry debug host audit response field error server 26736
buffer value record interval pool server timeout service 50265
port audit stream access batch query agent warning socket host field timeout rollback 96495
channel audit cache user gauge channel token audit user token warning 90681
buffer pool interval channel rollback trace update socket update thread module gauge config 29914
commit config client batch index pool agent gauge window counter server access socket 44437
warning request server retry trace config warning field stream channel access client 331
token record schema module debug channel config socket 427
user timeout patch update window update access 25090
audit record stream client agent 44912
warning interval trace service 54502
agent handler field stream module level warning user queue timeout index 80535
config patch record counter window patch window update access timeout metric request client record 81914
interval update batch role thread window channel window response role trace 37865
window patch module buffer retry 57651
role cache cache table host field commit metric query access client cache schema config 55183
port buffer session update handler record port buffer queue 46101
access error module module role pool 75037
record report thread error table record counter token index gauge metric user host patch 94833
metric retry update cache 81991
agent update audit thread record counter buffer host index request role user error 36975
table socket access host record channel thread thread pool record gauge host role 64738
value table level pool audit record 26380
cache debug handler status module window audit server agent audit 42056
schema report commit metric window session buffer 11450
channel rollback level thread stream response counter 65885
schema host status record module retry counter request interval rollback audit debug 27042
field interval client window value query request timeout thread trace thread update agent 91236
query config debug access thread field response status interval gauge rollback 90439
batch channel pool window report server 97935
timeout token query window config debug audit value cache query handler metric 98407
debug socket record client pool thread port update pool service module 49280
channel thread thread counter record module table 96697
port warning level commit patch patch rollback schema handler rollback field 60491
warning timeout service module socket 11691
retry client rollback audit agent level gauge batch window cache level debug error channel 60548
batch thread field counter queue warning user 47586
pool value record token stream server commit buffer queue warning interval 63262
agent server trace audit interval debug socket 85724
metric channel counter server debug user rollback batch session 57416
field trace query handler config agent counter role role record interval 10753
report stream counter commit 23381
status server handler host user service cache patch interval thread user module config request 96972
port client cache user rollback level field patch stream query 52549
service user retry debug 5897
patch channel record level window pool warning field field counter channel token 90288
schema socket commit schema response 75643
session role role response update table record role status access debug patch handler table 78943
gauge metric agent query 13668
buffer client agent request error 43170
response counter token window response buffer 18163
index thread config service trace token module channel audit debug 65134
channel gauge field commit token 56763
error config table port 145
window debug pool access rollback handler status 79036
rollback error record module error batch access patch field handler index metric value 10674
audit server response interval counter buffer client agent queue table response channel buffer status 20283
port config config level rollback cache role report 54434
timeout user commit level client queue value warning thread module error agent commit interval 32717
trace debug queue interval handler warning metric commit config schema window counter agent 25815
patch audit client status report error update socket counter gauge handler channel 84675
debug config stream record debug query port field cache service handler interval index audit 35554
interval interval update level token channel access schema record field buffer update service batch 66704
handler error gauge field socket timeout 54151
window socket pool client timeout index timeout warning 16291
buffer batch schema patch session module 6420
gauge record role port trace patch counter index 97462
role host record handler rollback agent handler handler request session pool pool buffer 26082
cache gauge port queue host cache status warning update thread request value thread trace 18971
host retry gauge cache socket warning table audit thread value gauge module table buffer 1298
service report window warning buffer queue role buffer config window response 5101
debug update role interval config batch session debug host trace 36460
thread schema error report agent session 82916
warning channel patch buffer user stream trace trace metric commit retry retry 59887
commit update report debug module metric patch 70864
buffer interval queue access stream rollback port batch access client module socket 60517
error stream handler user audit counter query 78099
config service host error module window retry module 40706
metric request update value index 16352
batch table window stream 32037
queue cl