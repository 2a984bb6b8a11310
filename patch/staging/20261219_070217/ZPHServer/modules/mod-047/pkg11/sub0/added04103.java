# file 4103 of ZPHServer
interval config stream channel table session token session retry host value interval 55576
interval server access thread request schema window stream 23605
gauge pool record interval commit role server client 28412
agent retry user service port metric update port session host report warning thread 24055
response record patch debug retry socket user 43788
queue update schema thread server report error timeout 7934
session value record rollback error 10290
response gauge service rollback batch 44841
timeout level value warning field session trace table 48667
thread commit client client session window status table client response trace 89066
service value audit access warning user access value status 64177
counter rollback user queue metric patch counter status client commit gauge window thread field 20472
update thread agent report batch request thread buffer schema 73244
query table error thread channel window server update request socket commit 88402
patch patch port session record host report config table service token server 61339
access window rollback host interval field socket interval cache channel gauge 20575
table config report field 26498
buffer channel report update 82884
timeout service port token 97494
request role table counter warning status request retry service debug thread channel rollback 61889
request query level debug thread level response config level field queue rollback 32414
trace response role stream 30148
socket retry access port stream status status 4958
index index index batch 14813
warning cache session config warning interval request batch role config audit metric thread trace 12537
cache queue pool window retry window 1820
index handler update counter port service access error metric 27928
client client patch level 13171
socket schema agent rollback query timeout buffer index timeout module commit thread timeout cache 4243
record schema stream port value level schema audit counter audit debug table channel 24934
trace metric response window report interval thread metric token 11772
warning status access warning rollback 61376
query buffer request batch retry module thread port value trace module error port 6535
port interval report patch warning queue service access handler rollback error token retry trace 32678
socket commit debug rollback module report report 29728
warning role handler window report port record handler port request pool debug 9613
module schema schema gauge service status interval retry service field gauge buffer cache 98701
status value update client queue client update trace timeout gauge client handler trace trace 42199
channel handler counter commit role query gauge access handler retry host stream level request 61764
role response index handler 22937
debug rollback gauge agent audit window server 97312
thread server access schema retry trace port session 96217
patch status thread rollback level rollback batch value gauge index config config 76938
agent buffer pool channel 55236
token timeout counter cache 84986
update patch metric update server rollback 57539
schema port field channel warning value cache queue level config service access index 45391
field host warning host warning 80438
request gauge response error metric commit level port patch error socket 60063
level thread client level schema response 11270
gauge client config schema counter session warning 39596
update channel request query counter buffer patch module access error 53513
batch server warning token 74369
queue window response retry service response 74477
stream config trace host debug config session thread port interval error audit 44918
table module warning batch query module channel 52259
counter table error schema field debug batch 99307
record counter index update update field config 1633
service channel queue query update counter trace warning thread warning table window request 91318
module rollback schema record config batch channel token session 12097
report record warning error stream 96538
agent host agent role thread patch warning host host 49101
module request channel pool buffer user cache value interval 9556
module commit window handler agent commit response channel error session thread port role metric 30997
config commit counter gauge metric error record 2397
query index socket gauge window status buffer thread config socket patch client warning agent 87654
index client table server patch audit status pool thread commit level 35105
interval update commit server error warning buffer config 49276
stream client interval config request port error port timeout token debug 32025
counter rollback patch role value 7753
host interval patch status request service service config query 27299
buffer value timeout interval 81389
client buffer server pool rollback 72740
retry status service host audit retry service 89247
stream debug batch error cache value 9078
cache pool index interval query agent cache query query query level agent index 34832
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
audit timeout thread window response retry window debug cache window wind