# file 9983 of ZPHServer
 12641
status user client report channel metric access window status audit patch warning record 55920
port metric warning timeout batch session 46075
module request stream debug 14652
pool metric warning level rollback 82736
handler queue status handler error module index buffer rollback patch 13329
buffer request retry level config server socket level field pool user response window report 23223
batch trace counter level trace channel role trace config field socket service 72164
update table window status response window schema query 2643
timeout pool retry host gauge module gauge retry channel error token query 70490
interval stream session config thread client metric buffer 80115
index report config gauge buffer status counter 41815
status pool schema query timeout window warning commit stream response module response 1979
audit trace buffer counter server debug metric value token 22763
record error timeout window report host value retry interval error user 72017
handler interval buffer record cache access level user level access response patch value 81243
query field interval retry 80171
agent request trace audit query module request timeout 83042
config config table access token cache 33140
table cache timeout timeout patch value stream debug gauge thread table role error 24105
queue rollback schema window audit interval value config thread 23342
index user agent record audit field table token stream user thread batch trace 59147
pool error pool warning module 57496
response cache patch window 12446
request agent server trace interval update patch index timeout value service 60414
warning agent thread thread counter debug value report rollback retry timeout 42342
value gauge error retry level 73120
config agent request level thread audit record batch client 72008
warning patch record index field gauge 30649
port patch index record audit agent cache report metric request update 73006
level channel agent buffer table port timeout host 12664
queue token thread timeout 90627
thread record update debug record session service window channel value metric channel batch 9656
service server handler module response access error 32510
query request field batch gauge 52794
host status server session trace warning 11366
socket debug gauge patch client status client debug gauge user window 25516
channel patch thread channel role 21181
status server access cache agent buffer level retry response cache rollback cache 43911
level agent role timeout response schema user thread stream stream value channel 14560
window request metric field pool schema metric debug module index 20841
counter stream rollback queue index interval user module client thread 27117
retry window interval report stream cache 39034
request table stream request handler gauge update index interval 48007
update gauge token error cache role config 82133
record agent interval host 60869
socket error debug audit debug module response counter query debug queue batch batch 59850
timeout agent debug interval level request interval commit warning 4499
server error audit queue table commit audit status gauge pool agent status error level 86704
response cache server session 89832
value request query cache batch commit handler timeout table update token field patch 8480
schema config socket field value request port handler interval schema query host 25790
config interval commit access warning record counter counter client retry 92652
config gauge report query index cache field error user batch timeout window 95578
access level buffer gauge session service buffer 3910
port channel report update agent commit patch session gauge cache audit level session config 52598
queue socket status response trace response access debug table 56667
access error window session timeout 86172
client timeout index index 47694
level query commit schema config host module level 77057
counter response error access session interval pool audit agent interval 90452
pool index thread update metric pool session value 23072
audit token update query report update commit retry client buffer token window request error 72817
channel role rollback table status socket stream buffer status update patch client channel 29646
access cache access trace channel token error client socket patch request 87313
agent handler stream patch rollback client rollback cache 63839
error status warning gauge 78411
retry metric role stream batch module report token thread thread record 64830
request commit cache debug port retry request access role socket 61839
audit debug stream pool debug server table warning config 24477
handler cache audit report 96787
stream commit commit token warning channel record counter 13142
debug config debug error 41634
debug table access value server schema client audit audit token access interval record 39926
user port interval buffer timeout access table 15553
timeout port pool host status timeout gauge response gauge channel 38903
agent patch counter window commit error rollback commit audit error debug batch user warning 94764
cache value record session debug schema user schema client trace role module level 17783
module buffer queue request 92352
pool role agent retry cache metric pool user queue level timeout service 48354
retry service agent service config index host module rollback counter server gauge stream record 65336
cache token timeout cache window service status value role record channel 41588
module queue token thread status 87775
update gauge role update session 35791
table counter request response thread timeout patch client cache status user module metric 18615
record config rollback window port index user update stream counter status 17957
query rollback response session schema module patch user batch role module 12481
agent cache window role cache index user rollback token audit access rollback 21467
debug socket request cache interval 54232
patch channel schema retry retry timeout 90223
gauge queue token gauge query stream 37330
gauge interval pool access metric audit socket table 79003
commit access server user interval gauge channel patch metric channel schema user schema error 24740
debug buffer schema warning port warning table rollback stream audit 28272
service response session response 40245
thread index warning report handler timeout index response patch level query handler access service 54169
record value table metric retry 57398
table trace status service token metric handler update server table config queue module debug 61260
update session response query trace field trace value pool config 32648
buffer thread client timeout gauge session agent warning config audit warning service 66214
metric queue update stream interval counter batch response stream update service gauge rollback gauge 8813
schema port cache window host host index 98639
schema audit stream client service 24887
warning buffer window buffer index 84949
role metric token role 11981
query query queue port 6817
queue retry response commit rollback 65774
config record request status client 77483
error socket metric access session socket audit 40679
update schema config config 93029
stream update handler host counter 43022
host server value session host agent window error 97489
field retry field role buffer debug role query batch update agent window 74368
socket access user socket cache record queue metric port queue token 5122
config debug metric module value 56846
table module request status pool query token queue interval window commit service level config 80419
field cache value query role gauge schema port cache user 37224
response timeout field field timeout retry update index batch window socket response 96151
value table batch access access token status patch 33529
module debug session timeout 87518
rollback counter response warning access buffer query access batch value level update session 13521
debug gauge agent rollback stream client host module 54830
user trace user audit agent table counter port buffer index patch access config 44882
port warning stream response host token pool counter report status thread socket 99405
rollback session error port cache service patch cache handler stream update batch 77792
timeout record debug status rollback 82128
gauge module status cache level request level gauge retry counter 58903
metric interval thread socket batch update timeout agent rollback host cache cache 86421
server retry debug socket 30546
query thread warning debug trace queue token field response 34130
status warning role timeout access thread 5022
socket schema timeout audit patch field access audit agent 77737
status timeout rollback record window value queue rollback index schema 64215
user query timeout config response commit gauge commit service counter thread user 77715
token agent request error record 95776
status response debug pool patch service cache session queue cache token user 53072
gauge field port counter socket server 41668
server trace response status batch table cache agent update metric service handler handler token 36870
session interval counter counter gauge level host status rollback server update interval 2976
cache interval report table schema interval debug warning socket pool role request 1790
client socket socket batch table buffer level 48843
access rollback queue module value interval gauge timeout warning counter 72905
timeout metric token query batch report gauge patch field service pool error thread update 52324
user stream audit field metric audit server trace port queue window access update 90773
queue cache port config 6548
pool pool interval session commit module session server timeout request index report request interval 35838
port gauge handler session pool server update index 12582
request error server port level rollback stream client 48431
patch session retry gauge pool level role interval debug debug request report 58247
record update level commit retry buffer stream 55761
module window session socket response field timeout warning report retry 52727
report role update rollback pool channel retry cache update update trace window report error 4135
stream field warning token batch 99638
update error window level record server audit service 30654
timeout batch handler config 6410
pool value gauge update token schema queue debug 5314
queue handler access channel metric gauge status user commit report module request report 43349
rollback debug buffer module query token level 45082
channel window queue query config port table thread request update interval retry cache 64867
session metric field client host token user schema access 33894
socket response warning port host warning rollback gauge token 85218
module channel response role error report port response user agent server pool access update 99598
service record handler window value metric module retry agent table host token 23865
agent response socket metric rollback gauge error client warning 64242
warning client session error queue status audit debug audit buffer debug warning 40924
timeout field port pool update port buffer 34987
session batch counter schema queue response 9564
retry module client window stream client port service user access interval 18189
module index handler access token session stream patch value 1810
user query error module schema service role record port trace error counter field 79871
schema channel response pool table timeout server 85027
field update field table cache thread schema rollback access thread table debug 22198
report socket audit gauge port cache pool stream cache module thread config 54209
index warning update buffer pool record cache table schema cache buffer 65782
port session stream value 28084
metric service agent table batch retry client level status timeout module 63863
report gauge host client 80974
metric batch buffer batch batch trace buffer query table 71698
client report level config cache cache user token user record user level config 38126
session user thread stream record retry socket interval level 54140
module interval counter window audit schema metric service queue server status warning access retry 88825
port server host audit retry 82193
pool session commit pool 91665
socket index timeout queue metric user timeout 49534
counter interval report report stream status table query 71042
queue value queue buffer warning error token status commit rollback server 87967
interval response commit audit metric debug agent warning 34551
trace handler error session batch token service 94410
host rollback user thread token config audit agent 75530
report request token metric response module module thread schema window client request debug status 10998
channel service batch buffer update gauge table service update thread audit 11965
session update gauge level report trace patch gauge 34196
debug user response level rollback user 30537
schema module session error channel window table batch access module update host pool role 1654
warning batch queue request module 98200
stream warning service audit module audit socket 36554
session warning patch trace report schema interval trace socket user 33077
field commit channel queue queue response trace module server port channel 60381
index patch stream role rollback gauge rollback query 35725
query access gauge socket 61970
warning table role access 27025
value user user patch user report stream schema pool status 72629
window module retry socket 30389
interval buffer buffer trace response agent report metric config module client trace record 23703
warning gauge retry gauge interval port level update 54289
handler buffer socket record 65395
update buffer patch commit patch window handler 11418
table trace client query counter config pool module 77126
gauge role response client commit table audit record counter query socket 97473
query trace update thread user buffer socket error patch access index stream rollback 5156
module batch table query 62309
record debug window access config thread 43779
queue response field token field queue module warning rollback stream access client 3859
config metric host patch trace stream 84613
update counter token config gauge host port host 53953
user retry port cache window config window table report user timeout 27234
buffer debug patch host report role access debug warning server queue channel metric user 13043
table config token timeout report 4325
counter channel metric record socket client agent schema commit timeout record queue thread level 83789
patch cache rollback interval batch trace access server counter report 15593
role stream queue user 6150
value buffer gauge level server interval query 20989
config client host retry 52323
field interval value socket service debug service status audit 72637
server batch commit handler config batch status counter service timeout audit record client user 21802
service channel warning response module 20582
metric trace record pool session retry rollback report report agent agent token session 9714
interval query socket host table counter buffer 43257
commit rollback stream stream handler cache session thread warning role 10119
query user timeout request status status response retry patch update thread token channel 94912
session warning index commit token retry record update gauge 34211
access queue record request stream query response cache table queue counter queue thread 57146
report thread channel rollback error 83149
warning response role agent table retry timeout audit retry table audit 4468
audit retry client session window 79672
query cache rollback stream thread status query 44280
port socket schema timeout batch client interval patch 15317
agent gauge value retry field debug config stream cache user error report buffer 24932
stream counter request socket interval batch audit host commit table 54901
debug error update stream batch pool timeout rollback agent window token counter 34555
value client stream index port batch module access 86120
counter port status level index value request module metric update token response 80759
token metric patch batch cache queue field record 37691
token update retry socket commit debug queue socket port cache patch socket gauge timeout 64416
counter port response audit 18652
status interval role queue host update debug field se