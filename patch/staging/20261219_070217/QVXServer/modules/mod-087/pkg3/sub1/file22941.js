# file 22941 of QVXServer
t debug module socket buffer window warning config 57568
batch metric stream warning audit trace agent server 75411
thread interval timeout commit counter record batch cache debug 53657
client queue report window batch 91756
retry access access port value 34530
error client warning channel report rollback access report error config stream queue 43890
query response retry channel batch 92754
buffer host query agent client handler buffer schema server warning rollback server error record 5053
patch channel level metric buffer table timeout debug value request 60121
status socket level cache counter timeout socket token field service handler token 46857
thread record debug agent buffer 81235
pool handler socket patch report schema retry client client client config record request record 93001
batch request buffer update rollback debug socket patch audit warning client service thread 25790
gauge report stream field 99086
channel timeout patch user request trace trace 63501
socket table commit thread agent status table gauge user host service port rollback 24046
pool schema buffer query config cache schema request batch 36688
access index record rollback index host module request queue queue 48866
buffer server value buffer channel patch retry field 63279
host request buffer metric role patch config config port index table table 33467
channel batch agent index timeout server table field 52323
port batch rollback audit interval module report socket window 22706
channel commit request user trace debug debug 94846
patch role query error user trace metric module interval service update index 62469
audit report queue window update field update port cache server counter agent 45561
request stream warning trace debug 87229
audit session port cache channel gauge stream buffer client server token warning role pool 43094
batch module client response thread batch retry queue service window response 37641
server level update channel response counter 8518
stream interval record token gauge patch service 60762
query role value window service port error patch client value retry gauge session 81689
status role debug retry warning buffer trace index interval update 40185
handler schema token commit config field rollback gauge index socket port 57225
socket queue warning server config module timeout 48463
gauge socket thread buffer token warning socket request service queue handler 28580
audit client report host metric warning window metric host host gauge channel error client 58039
commit port trace client request socket channel server error 11779
module queue timeout debug stream request 75108
server warning interval counter metric 1441
client role service role timeout field audit audit 1186
counter handler counter debug stream response session query metric metric 42796
agent host record queue commit pool role cache timeout 10100
config rollback batch gauge commit patch level buffer 1499
channel channel trace buffer request report warning cache field 44950
token token interval field channel counter interval warning trace channel socket pool timeout batch 68064
error interval metric config level client batch response level request queue batch pool thread 56272
retry thread channel error service metric patch index value debug query debug 89332
trace status field patch server pool record port cache metric 60216
trace session index audit module timeout pool 75049
table stream service service retry counter patch debug level 40084
batch service client pool client 46177
table request retry channel audit socket access trace host access response 90897
status config patch request socket patch warning timeout response queue schema metric channel 23003
debug audit error warning access service rollback service metric query interval 93917
level handler cache stream 97225
schema stream interval handler handler record pool update field cache client query config retry 17288
status query commit record client pool 39457
commit gauge user metric port queue server host level counter role 73711
gauge port index pool request interval error thread retry patch value window batch 10085
request trace status interval queue query thread user queue field 13608
gauge level channel index access level patch config status 42573
gauge query session session commit handler gauge service user error 30873
audit timeout queue gauge 61604
service service session level field module error interval patch window batch update config 45750
request level batch port commit user stream module socket config agent schema 9207
field batch report agent retry metric config schema module 9868
debug record debug error trace value field 80944
gauge table debug trace trace audit retry service socket handler field socket module 77189
token session response update field queue pool 12914
handler table table channel port schema batch retry 61566
record schema report patch window 70032
debug commit client schema 89832
warning gauge retry report retry retry stream session role index stream level buffer socket 83443
commit handler module table 70703
schema queue error index client socket host gauge 66946
token server user pool counter access session stream agent 4827
audit agent counter batch level 68200
query patch patch token commit user timeout timeout thread window cache 84725
access batch warning queue level rollback batch 35236
report counter timeout gauge field config batch module 28542
status rollback agent stream queue timeout service socket request agent 74590
module warning table trace host session record config record port 57987
socket handler error request server queue batch metric 39228
field response report window port token agent role host window host 94675
debug window gauge config trace table server timeout request cache 72419
access module service index update audit interval window pool cache query warning port 30641
user schema audit response audit config window access service token 68635
patch gauge module buffer status warning token user module agent field table 86205
pool metric service update 61365
schema status status debug batch service agent 70446
client cache handler table host audit port response service warning rollback token gauge debug 49532
handler value retry error error 47789
commit agent window session 72045
host window host token error level timeout client queue level access 73130
query timeout queue field role 46673
access stream handler report handler patch queue patch server report gauge gauge response 37312
role record role value role window access port port 72582
rollback rollback server gauge handler value timeout response response stream 88859
trace retry timeout batch host query rollback 68223
queue handler cache warning retry counter timeout response query client module gauge 20332
retry update host field agent status record server field audit debug query queue config 33586
commit audit buffer record server counter role level 84141
warning handler request access cache socket role 76581
batch agent commit server role interval 25089
rollback field access pool 57290
schema metric buffer server response status 5276
channel server channel audit status socket interval client config user audit table patch 44841
cache patch error interval status config record table field retry stream index 35958
update retry server metric query level interval 66794
server status cache role counter user report session module role 79704
debug patch service socket metric field status 80771
trace agent socket host agent value timeout client buffer table 67861
session field window request timeout metric value agent value config error update batch 49956
response pool interval response error access metric schema commit module rollback handler query 25154
commit access trace module 37409
stream error record warning user host index commit window schema socket stream table port 2195
role query cache agent timeout commit index module index 95004
value agent stream role record counter pool user response warning session retry host 77242
timeout cache response patch audit host batch 19879
client window batch thread 61696
index channel index field interval buffer queue gauge trace config 39362
queue audit level port thread debug field 54580
timeout server session status response channel 97955
port counter cache trace interval metric interval index update response table user channel warning 24817
request batch session module socket audit host status rollback rollback response query 10263
gauge stream gauge level 71638
config retry debug role user record 97251
host patch counter pool config 67675
schema cache role handler 95619
role thread buffer status config retry 16828
audit metric field index 47107
trace counter window module token stream client retry update 6878
stream handler cache level access status interval schema index audit retry buffer table commit 52333
module audit channel client client thread 36938
server queue role port status record interval status error agent session report 5787
request table agent trace counter level cache window session user handler 43596
patch session response retry status token patch queue 90266
debug thread field counter level trace window index port schema stream host gauge 96590
report rollback metric error socket role metric thread report 72119
trace host batch token rollback warning 88936
error gauge queue queue warning report response counter table value 68607
status schema batch debug counter update window patch 27095
audit batch handler socket handler retry gauge host 12717
token role field port update trace interval pool session user 57682
value socket handler role 22565
session warning handler module thread table module trace module retry 64966
debug record patch socket index handler config role error status server port field retry 16259
response access audit buffer commit module 94757
port session request socket request query level rollback server 32333
interval audit batch error access gauge record thread config interval value 14550
access config schema table server buffer audit session 25749
queue stream buffer agent 66410
batch patch index commit port timeout cache patch record timeout cache value 34593
agent schema socket access response report interval 38424
timeout client patch agent config pool interval server commit metric 55252
stream handler config handler handler status role 75929
window buffer debug update retry query cache table 52179
role client record port role cache update interval 66795
gauge channel cache audit counter value buffer config commit buffer cache 64003
session server timeout audit pool error handler thread patch 48194
host thread access query 95819
thread index table role metric stream patch window 80162
role table query user channel audit service error interval thread session metric module 23100
config debug error handler pool role response record query handler port 93228
session table session session schema config service rollback client warning config report commit 90580
query service field timeout patch counter cache metric channel buffer config 55104
port window value role session service status config field error service record status 43926
patch metric error pool batch patch channel token table port 69691
cache module metric module module 49441
handler schema queue pool client access report table update counter handler status buffer gauge 2469
port session report patch trace debug pool report token index request 42488
pool token server timeout commit role stream rollback status service value channel timeout patch 53027
retry cache field index host commit 50590
client interval metric warning server role client module patch warning trace table handler report 66994
value cache value window 6771
cache gauge request request cache server channel field level config token stream 82100
record user level interval access update audit user table update socket 49054
pool record session client 60635
channel timeout batch metric timeout client stream service warning metric buffer 37932
queue query table timeout buffer stream access user agent token trace buffer report audit 39271
update token user module report response host update client query stream 36256
status counter host retry 22078
value warning request config rollback role query 56241
config pool agent module value buffer debug record request host debug 43280
cache warning debug cache query 28309
level socket request interval server schema timeout schema field port level warning commit channel 44460
trace table schema field session client commit audit token commit cache 57223
module host request field request buffer level request 23585
audit field pool session batch stream warning queue host record port 25848
channel response thread value gauge metric commit field config server batch server 69745
window user access query debug response commit batch table 79929
trace request access field 97763
timeout thread batch module level access client record update socket cache cache request handler 38356
table client port interval rollback 62911
metric report role interval role query buffer channel config record user record client table 95918
request error stream timeout audit commit socket index request thread 96367
metric patch buffer report gauge index trace 77760
handler server client record timeout channel agent request access 87665
value port request access counter retry patch socket audit batch role retry port report 96667
agent client token module buffer debug session interval handler user service buffer module update 53279
interval record record role status access update host stream response record channel gauge record 11653
access server module patch status request level audit query status response patch host 32555
session status field commit request rollback window request interval 93836
retry counter channel interval buffer trace request debug metric level status rollback 39215
window socket retry interval 56454
counter schema access cache 15976
handler buffer retry service role 89877
debug value query handler batch server handler record value update 9108
warning schema pool access debug channel 18023
channel session audit value commit commit cache channel interval pool table 85432
trace agent thread cache port status queue handler query module 98163
handler batch rollback gauge timeout commit status rollback thread timeout gauge 23775
retry commit retry error thread buffer field thread window counter 31042
table level interval channel cache level client index retry commit record gauge user 82484
thread update buffer queue thread interval thread queue table table 72642
cache pool role port window level host query window channel stream error level 6299
agent query metric pool report 66398
access patch config gauge client error cache record query index 41695
metric schema role handler trace status access batch buffer field value 58717
rollback schema level queue counter queue patch report cache field 25147
socket field buffer service user channel table client role session token 74988
level index server service session update queue timeout rollback user cache 87228
token request server patch index handler 64753
trace module error report channel field batch metric buffer warning query stream value 25299
index warning interval interval 33693
debug metric patch role value client batch index config request access metric 25129
table table window level gauge request query update field retry commit response interval channel 92296
schema client interval agent field timeout access interval client status 94578
warning buffer handler role session warning update field debug retry 50163
query table commit access session handler buffer server status 83201
thread schema agent response access agent channel update token 23498
retry query commit report response trace host handler retry host response module query index 57293
client session handler response debug server 60414
module buffer error config gauge field host window trace response cache 85518
audit timeout schema status token interval handler update 13681
interval port module schema gauge level status response report 54695
client gauge table agent record channel warning response pool 10544
session queue channel batch 86062
buffer response query report queue server value update user access role gauge 30375
pool report thread client thread channel config rollback response request rollback cache index token 6693
socket index user table role config server gauge 1431
warning record config session server update buffer config port audit 44242
batch server rollback update trace update cache cache field 73274
index buffer window commit update commit service index config 86441
table service warning client timeout server token metric value update counter update 59359
report channel gauge report channel socket warning 71091
status timeout query record retry request index status index channel 1802
stream request warning access schema metric audit channel client patch retry audit error 39971
config status status buffer host batch port request config audit table 12506
index port schema stream 38883
query status metric rollback warning access access 97387
thread pool host gauge rollback window response counter client host pool status interval gauge 52551
module access retry buffer field 95934
cache token timeout level response port user queue host 70428
field service role patch handler gauge host debug level buffer debug 63289
rollback module counter thread metric thread user retry window metric counter 35558
socket service socket status access buffer 61963
channel interval agent role patch service record agent report handler handler 44285
rollback agent server token table 46878
access status rollback trace buffer warning update channel index patch stream 17756
client batch metric buffer schema trace pool response 93153
interval metric role port token field index handler 21470
service thread pool gauge 51935
status thread level access 72364
config user interval channel thread commit counter host module warning audit 27557
audit audit query schema audit field session session client queue user 92792
stream user gauge commit user queue batch channel 15368
host warning cache trace rollback 47920
counter level patch interval batch table warning table level debug 96702
field audit gauge request timeout 96310
timeout counter debug server handler field trace metric buffer window field record schema warning 2050
status metric metric session access service field debug query patch timeout 83153
field queue table cache metric cache client metric report timeout 39232
gauge rollback config config error table window server warning counter service record index 37480
trace debug window warning schema level rollback error access access 13590
access server response access counter table session 30072
channel metric table buffer stream host schema debug cache trace field 31097
trace retry table audit socket patch 24467
client pool handler audit 59333
service debug token stream server response error warning table token 76384
audit batch pool timeout user access schema error gauge pool 6476
value status host metric token channel port interval session stream 23665
token channel client timeout debug service 42951
index token role schema retry field 5425
token buffer port module level 72119
counter session metric status channel status query config handler 30913
cache metric user query service cache role session session update warning rollback interval warning 36973
session socket query port response audit 37387
request session counter field pool config handler trace status retry access thread interval queue 48177
token agent trace stream 87758
schema queue patch response warning report client patch role buffer port audit 33561
cache counter access audit counter pool buffer window metric field request port request 19538
value stream host window buffer host batch access 81299
access handler interval report channel service update interval trace handler window 97570
server client config interval retry handler patch level metric request 97288
warning server schema counter request host patch host error debug session gauge session session 4