# file 22987 of QVXAgent
ex debug request config update request commit trace 48378
module query query user patch level agent 36869
rollback warning level role port session port client status buffer server role 80030
role module patch agent trace error pool 6089
service access pool config error 3303
pool level query counter cache audit status user debug config trace request query host 38476
metric table metric user error thread timeout client role server 79348
trace patch pool handler port handler response port cache queue audit interval metric buffer 57198
port buffer record queue record stream update channel 42449
response update trace metric trace host gauge port 82584
config error report handler status timeout debug stream counter schema gauge interval 66809
error socket role field stream window client query rollback gauge 4815
status server module level service index 96465
debug stream commit gauge error debug thread 46640
access commit error trace interval patch field audit counter commit cache access thread 47321
stream client error stream cache metric host host audit counter report level status status 52021
commit channel request cache service rollback 60576
cache level interval warning report 1215
error commit query channel pool gauge status module 40944
patch handler level report stream stream thread 13785
client query trace rollback audit 56349
retry host field token counter 36995
interval query channel port token agent patch response response stream patch host host handler 27972
interval schema role response 85128
rollback config request handler server 54023
interval patch error response socket index buffer index window 60730
buffer retry index channel trace response 85700
debug level service module index value stream batch user buffer config role 2682
agent response stream timeout trace window access 50949
service request error user handler patch 48507
error status patch status pool role config status session trace service pool response 45185
audit response access audit 98955
cache queue thread batch retry user pool gauge rollback report buffer batch 4254
request token port status warning cache interval response query field record 63910
host agent user gauge metric counter module gauge 58961
user interval status window stream socket audit host rollback access warning timeout warning pool 33387
channel update rollback user 16583
queue host user level gauge 94300
thread token request request socket client host commit counter role config service patch window 56932
commit timeout access interval channel window report pool service schema report channel 89475
update retry warning trace response index metric config session channel channel 98353
batch interval report window channel cache module socket 34915
index queue query update batch 57187
table buffer index debug server 42914
session user timeout error buffer response trace trace gauge queue handler value audit patch 42324
cache role value warning cache record thread rollback 25670
level value cache thread port 15933
request debug session handler timeout trace 71948
channel pool response response table agent value host request role gauge 12295
audit pool cache status metric patch 35752
request token counter update audit response 3248
request role queue queue field table retry index audit 51225
cache agent field channel module request level service window 84838
queue service record interval status gauge 98870
record commit client level role schema cache buffer handler queue report thread cache gauge 47810
port host host query audit gauge batch config client port field gauge 31648
socket cache role counter error record record field socket status counter error window token 68118
level audit error server error report field access socket channel server cache schema rollback 32383
update session update update error trace value 57937
index socket field window host table pool 49500
batch level cache field record agent channel queue module 65775
status level socket client server counter status status response level 10207
stream value agent gauge access query role queue record access gauge rollback trace value 91812
gauge batch status record pool window schema value batch update status metric gauge 70662
stream record user field gauge rollback level module buffer 23302
channel host commit record user schema channel stream rollback 55648
metric timeout value request timeout error window user stream module client 62773
pool agent buffer patch trace cache table rollback report 41379
gauge stream field retry module patch window queue port 38440
debug cache server thread host level query patch metric index error rollback role stream 93560
module audit value user service user 2138
gauge token cache cache server 60055
token module metric interval rollback window role port client value request value 66052
timeout index batch schema role 21358
field server status level thread client 99865
table host level commit query trace status 16195
report service config window debug batch batch schema channel window gauge 42946
server schema queue thread response level 29682
commit index channel client response trace queue cache warning index port channel 44325
gauge response rollback host agent host module pool config 4071
level patch audit socket token timeout interval retry error 26216
debug role role agent 96960
socket socket access error 97118
response debug user thread service report warning handler config host 8904
index gauge channel trace thread 84802
retry session rollback host queue table service counter retry timeout port 16179
pool pool pool session response config trace pool report interval level 84368
stream trace buffer batch socket counter user request interval pool 10106
thread retry retry buffer commit port service 24342
server channel level port query audit debug level 37152
schema response queue client access channel 69359
port value service rollback agent response 38629
queue token audit session queue metric value value response value 50884
token service thread stream service status user session query token 79371
queue role index thread debug port audit stream 8704
patch agent gauge window audit window buffer value channel retry session window retry query 1405
access buffer service status commit token 68478
pool access stream error level metric session retry patch stream cache 17054
window port trace level server channel level query retry retry audit field 30145
handler port cache pool 72860
client warning commit debug pool gauge 67493
level query token level trace interval retry agent session session agent queue 58954
service patch queue agent channel index window patch gauge agent record trace report 61114
token field schema record socket retry request handler report session query 7997
trace queue config patch stream role handler query socket client agent role 22842
buffer channel user window service index channel patch 26154
module metric thread pool warning record table schema pool 80526
timeout role queue window index schema metric metric queue counter warning 92155
counter queue access error client port token channel server 18820
update debug record batch 91358
response response thread retry timeout interval record gauge warning patch field buffer level 23408
rollback timeout table module audit interval level port timeout port retry level 87243
warning handler trace commit session response status stream module schema value metric 8754
port agent user audit 86981
counter role level access field level 49622
gauge error report window 68539
error client status schema service field host status patch timeout 11261
port level service counter session batch audit table audit 40451
query level error token value value 90133
trace status batch stream host schema field access index thread audit query 17653
access host metric value counter debug record table buffer host commit request channel report 41936
module session token trace access counter port 19707
port thread request debug 40381
batch client table trace update error session user index index 15119
request window debug commit query batch level 25683
level table status value index status 75965
config report host schema session 55698
value access host record schema error 1684
patch user value request level index record debug batch response session 59156
queue debug table access rollback rollback 73981
service socket client error 59332
config port retry server 24912
thread query request request audit metric index audit query gauge 27868
timeout counter host port 33007
module record user thread value response table window 63124
client report batch host 19474
cache table level retry queue request value cache access config 30691
channel response field agent host window field handler socket field channel batch report module 49869
port session handler access metric status query 19
commit agent channel server queue table cache 55979
token index port warning response token server table audit error 14747
debug counter interval debug audit value metric interval 16606
audit agent update commit access server access field patch status table 22832
token buffer schema port 23745
commit port access counter metric role counter 12197
level token batch timeout thread 29685
field record retry user client handler warning record error commit client 43920
token handler interval retry status socket error 64186
window host patch module query schema host 95737
audit warning user query field debug 305