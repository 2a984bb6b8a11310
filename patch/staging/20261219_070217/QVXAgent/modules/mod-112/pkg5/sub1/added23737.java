# file 23737 of QVXAgent
eue stream 33185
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
request cache error handler stream token audit 31000
value record counter response retry client table value debug commit 16385
rollback role socket commit counter batch debug user config value commit config level server 57593
thread socket role config server record commit server cache 8487
schema metric debug retry port counter commit stream channel audit handler socket pool 67693
host thread pool request interval index 26299
patch socket record metric status schema 13359
gauge batch request queue report agent rollback client config 58930
index thread error host error handler status gauge 38975
warning session agent session interval 37762
error interval update socket token schema 60758
module interval value audit patch error 2627
queue stream counter query interval role field query thread 94629
index value warning client 38705
stream gauge debug client audit batch retry index gauge 67437
table table window request retry commit commit 5492
thread cache warning table stream 56171
counter trace session stream server role audit schema server host port metric level 14749
value report thread patch gauge 83553
record buffer request response interval queue report session 85882
field trace buffer record socket audit rollback counter batch rollback audit service 63428
role batch pool config host schema socket cache service trace report update 52462
handler table module request socket query interval token user audit field session 48604
server queue rollback handler batch client timeout counter role session 96743
interval server window session patch 73943
client commit session index update audit handler window metric retry 15766
access audit value channel client role handler response cache patch module retry error 50820
interval role queue queue timeout token module client module thread update record trace client 42505
audit request batch pool thread gauge stream update timeout debug thread port queue cache 45280
stream commit error audit trace response field server 94984
handler module batch queue buffer module server service 48843
host table window audit response config socket agent host 9257
debug token table status error interval 17627
value retry interval stream user thread 68876
host field pool metric rollback trace port index 81580
port level user cache query window debug patch buffer gauge commit error 37877
update audit rollback user 56706
value stream socket window queue counter pool request 17451
patch user trace handler stream host cache batch rollback access 14126
session config buffer counter user field stream agent retry rollback commit level 47170
value window response session session record patch field 56240
audit value response server session role index error 861
table field client batch 36761
token config stream counter metric commit warning client patch 59967
server token role host field window module agent 91856
port role agent update index role handler thread module response token value 67020
token queue session config record trace retry port 44569
index socket index module session trace 94869
batch gauge config agent audit port status value timeout counter metric access config thread 28709
response response channel token counter report channel service gauge stream response 4186
buffer role socket queue warning 50268
module gauge cache cache counter retry status handler interval record gauge 61516
batch handler report timeout commit agent agent 1682
stream counter stream config level index cache status user update 42601
commit counter server response response socket query 31961
module handler host queue update request cache status thread token schema patch user 37636
queue client module query status cache timeout metric patch 68988
trace cache report stream thread thread 66994
warning thread error audit channel query pool channel 23259
rollback update commit window batch counter schema value port buffer pool 95673
interval handler socket module module 66740
retry field service timeout 91901
index query channel query query index access rollback 41962
batch request thread metric channel cache 53394
error timeout client response buffer retry channel session index thread stream 43085
window response metric query session agent port record window module 10252
role port buffer port module debug server token stream channel timeout value status thread 61838
commit counter update port record token module 34224
audit buffer stream buffer thread record d