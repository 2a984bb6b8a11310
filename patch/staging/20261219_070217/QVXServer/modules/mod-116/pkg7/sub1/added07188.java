# file 7188 of QVXServer
t update audit 44775
module socket audit field status session window level status timeout 26311
queue role request status request value port socket 64717
request buffer report access patch token buffer channel table pool 60311
field record trace handler server error 72326
warning warning client request 7116
update handler metric config request batch thread counter interval service audit field error 57664
rollback report debug report record 8970
debug response config trace update field 61673
warning config record module module agent port index client gauge metric 91380
level value stream trace pool debug query metric query buffer query 7936
update patch pool debug 15508
gauge queue record host agent channel level report pool query gauge index host session 80038
counter client queue port patch stream retry interval 59274
interval server socket handler window handler record 88933
record agent stream handler batch cache rollback role agent cache record 14794
module agent channel status window schema commit value 41905
pool queue request status debug request index status metric retry update module error 641
gauge error counter patch patch pool 27720
audit schema agent role 77135
audit batch client port queue user 33867
level index user user socket handler port client handler host query schema config user 16570
counter user cache metric host table error pool 37039
record client thread level request host config 757
stream session warning update counter warning pool status level user trace field socket role 87145
error pool field host 45512
cache request thread channel service gauge field patch update error 5947
table field rollback value queue token service audit 69262
audit level interval client window module value 24579
port handler report schema rollback index commit 95865
update socket schema token field socket index thread server table 99682
port commit agent access schema role handler client service batch 46354
module session agent error session stream module batch gauge socket 63066
host module schema gauge status agent access 19157
token role user socket user 26266
thread level access server schema query cache role field counter retry metric gauge rollback 92853
token port port rollback timeout access access socket access gauge access 1926
channel batch queue update host session index port access channel table commit error response 51545
level thread update index channel config queue pool handler record counter 14222
request update token window retry 62203
port queue port stream warning user queue audit 8131
client response field update token queue cache gauge record queue agent pool 89761
rollback thread service commit window socket update error token report batch audit 27635
trace handler thread trace index socket cache socket audit counter role 47430
query status patch queue server debug retry commit rollback stream rollback field interval 39188
client schema level status socket status token 6615
host client commit update rollback response field token queue buffer request user 24424
rollback gauge config user query session config agent retry warning access 1612
stream error schema interval request update 84976
warning token config queue thread record 70214
metric commit metric token counter 93046
handler update level warning stream socket host port 78958
request error token table update session debug buffer table session service 95473
level module role service 43556
metric channel service handler audit role counter interval counter 64755
status timeout report level socket channel port 56280
stream host record timeout metric index level index handler schema server request thread field 19577
agent pool audit service 26100
error token session buffer user thread audit 42773
counter response commit record role role channel config agent host warning batch service 99324
server interval schema rollback server service batch 76313
timeout gauge thread update token field client status request value request interval 59705
field port request report thread port report update role role client 5287
schema port error role error 45574
cache rollback role module 78865
request record schema rollback window client query port token request commit thread field query 46452
batch handler port rollback table handler 60011
host handler update warning request token stream token retry token value 702
access host channel batch buffer 26152
level gauge batch module user 47847
trace audit module value channel buffer timeout module handler 80856
commit service error service index response socket query value timeout 90851
request cache metric window debug schema 30746
query query report schema thread cache report interval timeout field 79049
status patch buffer table stream status schema request user record token 73342
stream stream warning error cache timeout window buffer response 67403
stream record config retry gauge cache role index index 43984
thread counter user schema host 74588
timeout batch level port status query commit thread record 52671
query service socket token 85777
module report status thread stream query trace cache warning schema 51662
module agent query query role field service pool debug socket error token audit counter 12085
port debug warning batch config update patch stream socket retry trace handler level access 32034
value gauge cache interval token 62726
service patch batch request 52342
user host schema session table trace 20618
gauge gauge role stream trace status 91102
retry response interval record metric socket gauge debug commit counter metric 69106
value table batch rollback status field table audit module agent schema trace 71773
level metric server port pool role report token gauge update gauge status session schema 33267
index rollback status trace schema pool handler 54150
retry host warning session interval config port record server report index session metric 95603
user record query user error role 47721
stream request agent value channel access config gauge update gauge index 29602
record module agent handler level update 68434
window metric patch user error level debug counter update session pool 58068
counter pool debug metric request thread cache module client audit 68938
record user user port handler batch queue 77779
level counter config token trace status level request retry window 2586
token table cache query status config request 23792
commit report query buffer index 62983
handler index socket window channel cache debug service value 10285
patch role patch metric service buffer agent pool metric 58066
module cache metric report timeout socket retry counter 99774
user gauge host host client audit role gauge schema level service rollback trace 65343
audit report window handler record audit index level query query module server retry 12414
window batch client timeout patch host request port pool window schema rollback 57768
update schema request record stream batch role 66139
session role host timeout window 34285
service field agent counter value token handler host user access access interval batch 79727
handler query interval status client schema update gauge trace module window update role query 88108
trace service access report cache socket handler index commit timeout record 84195
queue buffer gauge value channel client access status counter role 75670
warning request update index cache counter field table 12778
counter level server service 35738
level field buffer handler schema port response 89770
value debug trace status thread agent config window schema gauge index handler retry stream 71820
status handler level interval metric query config counter request warning audit user 70744
rollback status response patch pool request 32853
socket role interval timeout user 50109
table retry table counter index 5234
server role update config handler 17875
gauge queue window stream commit 16857
socket rollback retry buffer cache request audit session thread buffer record service server service 15115
status query warning stream request stream gauge service stream request 32972
timeout table status cache record value value 39688
session pool client queue timeout field table socket server host token 86671
query patch cache metric timeout warning cache channel pool 375
host thread port thread index query request stream patch channel field config rollback 20254
client gauge audit client port batch queue batch table session 7791
rollback field user user stream 57318
queue index client rollback audit cache session user 85469
module host window schema timeout 51610
commit status patch request role update query host access token request value report 90441
queue buffer debug timeout agent 88925
commit session client host channel buffer queue server token stream counter response client 37632
channel update queue query host record session server token module channel pool 90514
metric window schema metric warning thread gauge patch host warning client window warning status 24428
client debug session access cache level response metric index audit debug 36794
config field report gauge 17260
error role debug rollback batch debug level interval value socket 74411
pool response response retry trace table error pool metric report field debug 45040
channel update window request batch pool 4938
warning warning level agent batch status cache service audit 9331
table socket audit server commit 28345
gauge patch status queue socket handler pool record 51634
cache status report trace window debug field report service table queue warning field 27530
buffer warning level gauge token token 28059
warning warning status agent update port user 69967
config warning report service gauge audit 79604
rollback retry debug queue batch audit client client query index status level 11270
queue host server cache report rollback debug module client 66012
client client timeout response handler interval retry socket query request query config response 93916
channel timeout batch interval level socket 86584
error port record server socket port patch socket query counter 5610
debug request update index queue retry 80350
error error request batch 45159
audit host value user user stream 96903
queue session stream server retry port handler service role patch client thread session counter 41590
module stream stream query schema 68000
host server response warning batch 66186
gauge client access session debug trace cache buffer user access 37512
batch interval port index report record metric access trace counter warning field gauge value 46395
agent module update status client service buffer 89923
access warning socket pool buffer config session index stream thread cache 11886
rollback report module module role schema report access port stream agent counter update 12501
response status warning handler metric debug gauge module 37629
window agent response pool host schema field 75278
metric status status debug patch server 99866
thread channel response index gauge 26134
access query timeout pool 41244
field user role status index queue metric commit user 1016
debug rollback pool status port level session 75335
timeout table module thread response 79523
audit rollback update handler access server commit interval batch module gauge thread session report 27645
value field trace buffer update update user token thread batch thread pool service 59535
agent commit error counter window host 92518
warning metric metric server module buffer 2425
user window rollback trace gauge level retry 66076
role socket role role report schema thread value query 63859
config report queue commit client index interval counter buffer handler stream metric interval 23964
debug thread channel trace token server 99945
agent metric error module commit gauge patch update token commit status update error 34087
interval schema request cache timeout request index role role interval report 29481
role config audit role audit client socket record patch debug error 80250
audit queue schema window level module pool cache port socket commit socket patch module 99231
access module user index channel handler stream port status rollback debug response 71141
request buffer response record thread query session agent gauge 14923
index trace token report warning role status 30485
level stream batch host request batch report socket module 95960
socket interval commit access trace queue batch timeout table report 9841
token access thread metric config client update 88808
request channel request index field session response 9990
metric host interval record queue 83872
channel cache handler batch record rollback request role channel pool report agent 97038
error warning retry query level role audit role queue level client 73137
access thread schema error config debug handler pool timeout config error status 51396
patch index update stream cache client agent record value counter config port audit 57282
level request field gauge debug index schema commit commit config port queue schema table 30881
batch timeout module field audit user audit agent index status window config 65363
request request value host schema 85684
queue window port patch buffer token trace update metric gauge rollback host metric index 7437
audit handler response counter window 61414
queue query audit session gauge pool stream query host update gauge 36223
schema buffer agent level cache buffer gauge error gauge interval service module 11690
retry service debug gauge token session audit debug handler status timeout level gauge port 65408
token server value patch update 63194
warning client user commit schema token rollback value stream server module 1701
buffer commit buffer user module session interval record cache patch update queue 26733
audit access channel client 2402
channel stream host agent channel query table token schema host thread 54451
query report service update update server timeout channel audit cache 