# file 4872 of QVXServer
user table buffer config error port table debug 20839
stream window access role batch audit counter interval counter config timeout counter 47298
commit field level gauge thread socket service service queue schema queue trace rollback 82224
request warning service query interval agent service response port debug 40842
timeout handler cache interval timeout request rollback buffer user interval 61157
trace response warning batch trace 77834
queue trace error debug error schema request query commit queue client gauge interval role 59331
batch retry user thread window 35208
gauge commit counter role user socket trace thread warning commit session token 96649
commit config gauge cache retry gauge 50640
trace client port batch config gauge user server warning config query error commit role 62462
thread trace token level 1472
record handler audit schema timeout server timeout trace trace record pool handler response port 84358
level port handler error 48878
token role index service trace audit value host server value update 7960
patch cache schema timeout host role schema port retry schema 35576
status timeout agent handler report client audit retry gauge 83018
status error level module port update field response query debug retry 76814
role value audit interval trace 21740
service handler pool retry 84366
retry audit queue error request service batch record commit 17487
debug counter record session patch buffer module service socket module record session patch 57040
role response value report stream agent rollback debug level token patch 71871
thread response agent schema query thread channel channel 50172
gauge user token interval update session 35809
schema debug channel client server port role field retry user rollback session patch counter 76576
batch agent response role server 45074
buffer session stream update status queue 82704
retry commit config rollback trace client 18114
token module commit trace stream cache trace service table interval request schema error 27826
value patch token client config session 27163
value audit commit window metric field user thread access client trace 45298
warning client rollback gauge commit 31148
value client queue metric server 18672
level buffer stream schema gauge queue config level update agent agent host 94239
port handler request rollback buffer thread batch server 91658
index thread cache buffer agent token buffer host 74581
socket service timeout socket gauge service user warning report 93002
client query level user 99239
interval index level value queue request 56685
role level audit session retry index audit audit server role request metric 81696
server retry commit module host config queue trace role request 54435
thread debug audit rollback counter retry update channel error status module commit window 49282
update commit channel counter queue interval handler warning cache counter response stream interval 90911
request counter update timeout interval port channel access status index config 48516
warning thread warning token port value debug audit value level debug response 69568
commit config session cache warning window interval port level response warning status role session 6020
agent host trace pool role metric patch 22019
level patch module pool 16682
index agent batch socket session pool access response 86490
cache handler request query handler agent rollback service field socket server index 39672
role status debug interval cache counter counter batch level user 8745
trace channel report update buffer 3585
stream window debug cache client socket status token user index pool 11195
metric timeout window thread session buffer status role commit query 22596
timeout client server trace report channel trace index index handler trace batch audit 28055
role value module server 11934
rollback report access interval socket port audit user warning metric service 22517
field response debug error handler report gauge session session update stream 74117
status token pool schema field client window warning patch 8735
host module buffer token user handler token interval batch 45958
value timeout commit report handler index handler 12405
server config stream user error value metric server client stream patch 84028
host module query stream session update 1101
index thread commit cache channel thread role counter retry 12538
index metric host field window role client update module request module batch warning cache 10303
query handler error role module timeout timeout config schema audit channel service 68353
update token pool counter table level field table status counter 35587
request stream metric module agent window commit warning 56297
query pool socket cache table update role value update 55703
window gauge access value socket table config window query error index commit cache report 12279
response rollback session counter gauge access client response 41933
host config thread patch role socket module table audit counter interval 52630
table update session channel rollback stream debug 39854
queue report field role debug status role metric audit 61872
token interval schema port field 39091
buffer module counter field warning 18331
agent counter socket trace module timeout patch trace 36031
table access table gauge session socket 80233
agent config timeout config pool retry report client error error socket debug 51770
audit socket handler record cache schema trace agent queue user 14915
counter window retry gauge report audit module access handler metric value user 23506
counter thread error warning 65707
warning pool pool table field stream user timeout 14592
cache warning socket stream access pool stream host port queue 65072
channel report token patch service 65026
port token buffer error session field thread token 70258
table table session server request token config warning index index record index batch retry 2967
response agent handler record interval debug request 49202
socket commit channel value config role module stream buffer 99684
window cache batch window config user host user window module access gauge socket schema 87733
token gauge counter schema agent handler 27859
access socket status access 3098
update error role thread batch schema module channel token request stream queue 47320
client request thread cache service index session batch client patch 53066
gauge thread rollback trace module batch status field counter user pool response window 15456
debug level audit counter rollback channel session 77279
channel interval trace audit request commit user value host table config metric value stream 34932
service response debug thread host error status 31899
role retry port batch client host request request interval table buffer agent config level 92159
level queue retry query value warning report trace status gauge user commit response batch 48983
gauge timeout debug trace commit token 61257
access window timeout query service access field level interval update 88171
service audit metric access server 26512
socket batch port request warning token query channel 61527
response timeout trace trace agent 61668
batch cache session pool thread level 24707
trace warning debug gauge batch user commit buffer field value status service retry role 27323
role audit field gauge stream query query interval queue retry 74503
patch metric pool status retry 43324
window agent queue status value client user 19178
counter buffer access port warning rollback retry record buffer retry record value pool request 29646
stream report cache cache 40042
buffer field field warning gauge role handler client batch 6583
level rollback query response host response level thread 36013
pool metric metric status window 74962
retry module patch patch schema status rollback 41328
access gauge report batch client 61786
status token report metric 74133
level table window queue agent debug schema audit service access warning status window module 75108
query audit access trace module retry client index report config 8176
update pool batch timeout debug window client buffer report 42389
update config query update access status user batch pool 27657
interval retry host level timeout interval table update socket socket 46177
response error client stream session audit 93963
port query window query 24651
queue cache handler audit 85172
patch socket query record audit rollback audit channel timeout warning record stream 37879
rollback field index token record handler level request rollback commit level gauge index 72654
socket request record level query update cache 90426
counter access retry batch timeout value token error host rollback cache counter report 42418
retry record retry access request field gauge field table audit response agent queue gauge 276
pool session buffer interval server table patch level cache 2969
token cache role access service user record 55143
window status level response index 1617
service index value request token field index 68839
patch channel schema debug schema pool table stream report agent 67703
table token role interval 60414
service channel session error 66108
thread error access status handler debug query warning port 32287
query timeout user service status access cache buffer port value stream socket 5476
batch role service commit host update 82808
handler gauge warning session service rollback request queue 76225
server value error metric index 78879
host trace module index role 51930
token debug rollback patch server buffer batch pool 77665
level batch buffer record rollback record 24342
access user host pool 52787
level schema commit access 73285
window update level port debug audit rollback service record module session batch 41212
response access counter metric metric response rollback 77467
config batch request value channel counter service service channel cache client client 19082
buffer socket agent metric trace request table table query level cache session debug rollback 25280
table request error rollback role token field host queue index service thread queue 43116
request commit response token error service schema debug cache 17657
table gauge rollback commit error index table update socket handler token port 72096
counter timeout agent module service index debug 16006
cache server socket module session socket record port batch queue report 27602
request query session report host socket schema handler socket record 46890
config error record queue field debug schema commit cache report 21302
debug retry level schema status user audit thread counter pool status access access retry 74750
pool error buffer queue field index status timeout index patch 64107
request field commit cache role index timeout timeout socket level queue request request update 60285
agent index table host request handler response interval value update 7542
pool response debug user port retry queue table counter socket 58714
query host host status field audit buffer warning retry error token record socket 24010
host window error timeout record retry handler interval service role server batch module 40631
window request queue cache 33320
debug host value query patch status report query window channel index report 2545
request schema batch debug table module patch client cache cache server token rollback 17665
retry status module buffer pool host trace pool 57053
token port index value patch record metric 54872
metric buffer window stream batch session server rollback gauge service 34336
trace client access report value query buffer 45421
access port request response port 54883
metric update retry port service 89240
thread commit metric server commit 81153
record schema patch pool stream gauge audit audit schema timeout 445
port service retry commit metric access patch timeout window error 68343
port pool role thread thread role query server queue access update debug client timeout 87838
report trace module socket module queue service pool audit token port client query level 44204
stream config pool window update level session 59000
trace debug timeout patch user window counter query buffer debug session 42672
report module pool query gauge queue warning session request 39104
service level cache gauge update queue field module metric request access 66272
value pool module stream 85601
status handler thread handler 95925
client role role config 91716
response window level socket handler port update access audit patch update user update 53357
channel pool batch role error commit request session retry 48094
request client thread host channel schema warning thread index service pool queue request query 79400
status query cache buffer token role service debug gauge audit 16175
field query module index cache debug index patch pool buffer 46663
report host request timeout response field host token update status 6660
buffer host access retry query retry session queue server record index gauge 58773
retry counter rollback rollback report host update counter gauge token cache user 11120
index queue interval agent audit request access request service agent service handler 93684
host port index table update config channel response audit service counter status 27372
role module channel thread window audit level trace retry audit config 81720
module server token timeout field pool thread timeout patch value commit metric 93455
service level buffer agent table 94800
index record rollback socket service error stream table retry 12907
audit queue patch rollback 36104
metric level batch channel update thread retry interval channel config stream session value 39436
window agent retry trace 57486
access session value token 70360
audit socket patch request port value retry interval stream 69702
port token pool commit value 78084
query server config module value agent gauge client 41527
client table role queue metric table request request port stream update agent interval table 23801
patch gauge socket timeout rollback batch client socket host client host 48329
batch session batch status pool counter gauge role buffer 85281
request queue metric level socket timeout 18489
agent client window table value session retry session module 62697
access interval buffer index port retry request port field 88521
warning schema query buffer stream index 47568
warning host window window role warning gauge interval user table cache counter response 53395
thread config report counter module role module audit server response service 37938
counter status window service commit access requ