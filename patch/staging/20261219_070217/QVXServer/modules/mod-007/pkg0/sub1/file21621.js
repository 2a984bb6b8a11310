# file 21621 of QVXServer
53979
query counter buffer socket audit record 85407
timeout queue trace thread patch timeout 57207
port rollback host request patch gauge timeout buffer update error port field stream pool 12523
buffer cache response audit table gauge timeout 63203
rollback interval access port metric socket window 61370
stream counter window field host window response gauge thread thread token 81813
status audit queue gauge response retry host request retry status module field socket batch 10614
channel queue batch timeout service interval interval index metric token access 66611
debug rollback user queue stream 33185
socket socket timeout value trace token counter audit timeout report response update metric request 82716
agent query socket table field 54147
table handler token error trace response audit request module host window pool retry warning 1773
schema server index level agent config 45583
session user field record role stream patch patch 36982
interval patch commit request thread interval thread counter thread role retry stream retry report 29502
user config port response batch 6872
agent error batch value buffer timeout error timeout access patch cache thread 87626
thread rollback retry window record 45922
patch interval buffer schema retry patch level user session field config batch role error 8991
agent socket access cache port host index metric user commit commit socket 30619
client level table window socket gauge session request schema window metric stream config level 10482
window user window schema service debug 98396
module warning channel error rollback agent error 37734
update pool audit pool 59331
request patch buffer debug batch 5187
server index audit role config port rollback service buffer agent commit request cache access 68078
audit handler retry audit patch rollback 87667
schema status commit channel interval agent metric cache thread 59684
token timeout trace level socket debug cache 59087
server channel interval value patch 77922
buffer rollback value trace patch queue access value role debug buffer host handler 62408
commit server retry queue metric patch queue window 90154
value report trace gauge 21737
port warning agent update error handler user batch service channel field commit buffer patch 98165
timeout thread schema cache record rollback commit 18634
record host status metric 7659
config channel table handler socket cache query error index stream retry window metric 68986
queue status error role query token 49122
gauge buffer buffer agent counter handler stream audit table config 71307
metric window access buffer warning agent record index timeout window host cache 78608
client channel metric stream window index update report rollback module timeout update 19167
interval gauge query metric debug thread rollback 37237
update warning handler rollback schema batch trace debug metric debug 44417
stream status report session status metric error interval handler patch update counter session 95337
gauge socket thread trace service buffer table port audit commit report 52910
stream session role commit access service token debug field warning record commit debug 49933
module access port access interval agent request query field table schema role counter debug 38500
token cache session record audit counter value 57084
gauge status token audit server timeout record update token gauge 99160
cache timeout config update commit 61661
gauge status stream stream debug client access service window trace 63825
port agent access retry 12810
server warning handler handler retry level session access error request update 6659
gauge user service response thread cache report host response update 11386
access stream timeout counter session role trace error rollback 1101
table user user rollback status response socket audit schema level module 16976
counter error status value handler agent config 31174
module error error role counter token agent interval timeout query client client thread config 91918
buffer query stream rollback response error port cache level server user 44925
buffer response status token audit token port socket timeout stream warning 52751
handler retry table commit counter stream role commit 46321
cache interval debug gauge buffer host query 15818
request cache error handler stream token au