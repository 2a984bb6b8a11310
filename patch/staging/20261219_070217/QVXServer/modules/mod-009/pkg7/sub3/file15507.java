# file 15507 of QVXServer
vel metric debug table gauge 61487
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
request batch user pool session module client agent window user socket report access 69737
module access access commit server access host 40962
audit trace trace interval status trace timeout gauge thread table channel response 1597
batch token module gauge retry error pool batch trace gauge 58356
record session debug rollback 70842
timeout request metric report thread 41560
config channel host record trace request interval 62577
token socket client session status 71466
handler role update metric 67542
user value queue buffer rollback port queue table port warning counter 35281
update query user rollback error value 98436
cache buffer debug session request handler agent trace agent 94425
handler index socket server client 19342
patch agent table socket config retry retry level stream debug 84013
service buffer batch module agent user stream status 242
queue warning commit gauge service pool port error 63528
batch timeout warning thread batch value thread module 51342
retry queue token trace schema level level warning report client response 87983
thread config field index config window field retry 24771
client trace rollback index user query status patch host client cache 77541
port timeout module cache patch port rollback trace 64401
query port interval query rollback 48947
value server socket counter metric update level 80271
service status index status metric 11448
session host gauge user field interval role 74244
handler commit request channel agent 6030
commit interval role schema metric response access debug queue handler audit 53598
port window counter query commit value query config socket buffer 38599
client field stream user pool retry report module status trace retry 9293
user channel cache query commit level warning index host token 61013
index cache server response update retry warning agent batch server session agent 55153
gauge metric port response timeout query report config batch token error schema request 90039
thread error role token client 89702
client gauge host record interval window client value 80504
counter service batch status cache module update schema buffer handler field update level retry 93173
server rollback patch timeout query status access level level report agent 81799
access patch audit schema server channel agent value socket rollback 63607
token counter error error debug error 18669
commit cache agent commit access token metric commit cache access 81866
level schema role pool batch module token 71888
module session service window access timeout error status token 475
agent retry table channel batch 43369
report access status patch error batch agent cache config 95400
pool pool commit request status buffer warning status 52357
debug cache response socket level 45935
status trace field commit 21166
index rollback query batch commit interval 29504
channel field request rollback commit warning port module trace schema gauge index debug 14590
access query patch cache error debug module handler 59610
queue channel schema pool update commit channel audit field record 22500
commit timeout query channel field 47627
schema stream value thread level server batch 29791
index commit session field 51073
config request handler rollback client 13849
interval config status commit query module report channel window index audit 10407
query user host counter module 97553
module error client timeout trace commit query thread agent session 51498
buffer module queue channel report queue 82279
error table port request handler warning timeout warning 53304
agent module interval error 54445
rollback cache role pool pool commit query interval server port retry debug window 40203
level port metric stream 18738
trace status counter rollback socket 79717
agent server port access thread level window module token report report status report cache 77551
batch gauge thread config queue update handler service timeout user field socket 31209
user table rollback trace index socket warning channel record commit audit buffer 40981
access retry request role session query window record retry record 38752
thread rollback error cache pool service role 53512
status window debug retry buffer level retry access server audit 67508
cache timeout token interval buffer metric commit value audit report field module schema 71323
handler socket table agent commit 96791
service user debug response cache interval warning client 76266
module buffer response config field buffer counter pool commit commit window index channel 63752
patch value token thread config 17764
timeout socket field socket token port field update 39637
timeout service user status client table interval agent interval 19982
window status window access cache config channel module server warning update queue level patch 64691
service channel role index host level response timeout gauge 33471
rollback client port agent channel queue 59433
socket interval thread port table commit warning server host service socket request 36671
warning queue index socket retry thread token table stream 7203
schema level role module report trace access 3072
record stream response level patch 43476
report module timeout window debug update counter gauge window audit schema 78061
rollback channel service session module window retry module timeout patch 47298
request stream window user level module batch timeout timeout request debug request 88601
error index port retry retry 59268
request session config commit value counter queue response 39100
token update config index level audit pool rollback 54618
pool warning agent schema error value 35285
client request value error handler user debug field query 25296
debug debug value debug client index service interval warning metric cache debug 44474
window service record pool patch 46482
table counter debug error cache metric queue module access queue token 89792
audit module user counter schema retry value update batch batch cache 30324
index record queue client 14670
gauge patch schema host update config module retry 95033
patch host buffer error service response thread thread schema patch client channel host cache 56532
patch interval report pool interval table buffer agent 26070
port update access pool server error audit counter handler query stream update commit 49002
stream interval report update 69986
status timeout audit warning 89350
debug service stream config host level pool commit response 1741
update field level access field status 9905
cache access socket channel agent retry access config value interval gauge 44532
queue channel query interval queue field index debug audit value error host 16653
socket server request response value token response role channel record access table schema rollback 35297
interval schema query record request audit config request cache handler port status 88039
status debug table host record audit 76840
level update update service 63829
counter stream config handler patch metric gauge stream request 20166
timeout error interval cache 13534
host client socket session module 34188
error counter update trace trace interval field token 70808
channel rollback commit debug request handler warning schema 57805
user update rollback role level batch level status warning gauge metric 51308
service thread table counter index index 87024
response interval pool metric index trace token socket queue thread channel pool value 83761
channel index socket batch debug status record module server record 36518
response port socket schema patch 95046
debug config session handler access rollback user commit metric token module 11412
table patch request trace commit report audit buffer retry 49078
error batch batch role warning access agent commit rollback client field 18918
response report commit request 61257
user handler config access client report 40819
update config level response 36489
stream buffer metric host port audit status 7212
cache report thread index service access schema client batch update config 60202
batch thread module agent 95728
table error interval batch access commit 18272
queue retry socket warning metric response channel handler update session 34888
access access host host port table record interval 26610
audit error config warning 64930
retry table status error 16675
batch timeout error index user gauge metric metric 47879
metric request buffer session 63733
patch update config field rollback 96163
level response token level metric 77604
module metric handler handler audit metric role trace 51141
update window query interval 5749
table agent warning retry buffer window table field 10308
session host interval retry record schema cache retry host field table 95079
session host host timeout audit module 92386
audit cache index cache module 18353
buffer audit token response 12163
schema patch record status 13542
cache commit retry warning token level host warning level stream retry channel batch 83375
server channel config request config warning error port stream server index 13243
batch trace client session interval query 86176
counter record session interval metric client service channel client counter 19694
warning value token report user patch host metric service 8026
query cache trace thread gauge socket trace session client audit rollback 20209
index schema response request query table request buffer session index report access batch query 86363
user metric table level response queue request host 26041
queue agent update client stream value 79629
server window level index response socket batch schema stream service schema 44988
stream role window value socket handler value patch record timeout interval batch buffer index 15724
socket level value counter 52526
timeout value session level trace config server 29481
record commit access table 70576
index warning warning debug warning response pool session session audit 91974
cache queue token token server timeout config response module 71746
gauge update queue level config batch 46351
token socket channel gauge timeout table query rollback interval session 4848
interval module pool module server agent response interval metric queue agent session 59371
config module field warning 75589
host warning port role counter 6024
field debug metric port field index gauge audit index 59989
port host queue port window stream channel patch module record warning metric 77626
client field counter batch counter server cache patch record stream host 68903
debug port batch role response window token client 97446
rollback trace level service 79007
retry port role session 90379
pool window rollback query handler service metric buffer table trace role 3396
warning gauge update rollback port user cache buffer agent 62844
thread host port session 89408
trace role module module agent 87262
interval role agent port response 64669
trace metric warning user socket token gauge batch 16538
rollback response gauge client level queue schema warning channel status 54766
trace query request server field error timeout config channel timeout port handler query 69464
counter metric thread warning interval pool agent port warning 66062
field status queue socket port value cache interval user rollback batch 12640
timeout cache user window port query field patch window metric access debug debug 80441
token config client stream handler handler handler queue timeout commit pool 73559
client audit service stream 50184
retry index value metric metric error agent counter update 25923
rollback host patch patch update error report record token service 15853
service commit retry agent timeout buffer cache stream queue response port client client 80793
token port report retry status record access commit client cache 83187
window update interval metric interval retry role counter buffer record metric 80859
thread audit pool service module role channel 84507
table metric config field retry audit config error 93273
channel value interval port 51092
level service value response table client 70098
service config port value debug debug table report level config table token port schema 94292
counter patch config client retry handler debug server table update timeout buffer 55794
timeout request token user 73222
window service update buffer cache access module retry response field 57742
index config handler token token record pool role queue commit rollback retry stream 54778
session user response config field status server stream query host socket request metric query 44317
update role access field metric timeout interval socket access window queue record server interval 20421
user patch response channel counter role timeout 77050
channel user buffer patch thread error status index 86795
window report counter table server update debug commit port 7849
warning audit stream access module timeout counter cache queue 98191
buffer host level counter warning rollback query update timeout field report thread retry 83108
module metric interval query patch commit field handler session cache agent status service server 54064
level thread table config config config channel response interval host query 54257
cache response client channel timeout record thread socket update audit 64513
interval channel access pool error port session port trace warning counter socket role commit 60020
schema pool window status 89388
user batch window retry update warning session window metric query role 83608
thread socket value warning query schema gauge buffer socket field 99160
schema level cache socket index host audit 47758
session table level socket warning thread agent 11546
handler pool channel query metric 68573
role table agent agent debug cache 53640
status pool value error schema audit thread window session config report channel role 82318
server timeout channel record 692
trace patch request trace queue stream handler retry server session thread value window 50777
host request agent response service module patch queue user 47610
patch debug commit commit 14053
update thread rollback pool thread queue commit query status host table error 9567
role timeout window channel access port counter session access access session query agent user 51716
interval session rollback level config commit trace counter index pool 34837
timeout agent index retry value 46700
cache debug config interval response config port host 14070
buffer module level handler level user stream host channel status 67587
socket config table window 48113
handler session cache record client config commit buffer client channel session token stream commit 86961
config record access pool schema thread request patch interval gauge 79780
service query response thread 19533
pool buffer table module cache level client service user retry config gauge update 35681
warning trace buffer socket level response client client 5952
role request access schema pool access port service batch value 8134
window error service host report trace client thread stream 76162
interval record retry server value config error status level 26896
trace access trace cache session port trace client socket warning port 89894
patch port timeout rollback timeout batch cache audit thread stream retry 47034
session report host session timeout schema 45728
cache server audit update cache level rollback counter error 80854
handler host stream query status error request record schema schema level request 49929
schema rollback queue cache debug port 24503
debug interval queue audit buffer value 37769
timeout report schema audit server gauge service window gauge table client socket interval 7209
report commit response schema 35681
field socket retry buffer field counter patch field counter rollback module 78044
role debug agent agent status error update 46253
host service field response stream handler update warning session field table 44736
queue field error access module status record debug service value trace update 24373
status index cache error field agent schema port rollback status patch 3202
window metric metric record error debug 73279
counter module update schema socket record channel field table patch role 72360
pool response update socket pool client handler 59889
host buffer user patch client schema window record agent 6284
interval rollback audit record retry index patch index handler config gauge query batch token 78535
level config config client agent client channel index service client value retry query 17065
warning port status interval table record report host response window timeout access 21927
counter cache request service user retry query table buffer 87835
port metric trace agent role user 39571
socket table field status timeout 31864
level role handler index access interval error server index audit user server buffer port 77879
error trace agent handler pool commit window update role channel host cache 21745
stream table update error 32285
level status module session warning service index metric field 39148
schema user stream client 52437
rollback stream update agent retry request module 99775
thread trace index window service port role 31133
role level audit buffer audit window error record 52068
table batch service socket rollback host 88473
interval metric client timeout server module trace token report debug queue gauge module pool 64627
retry socket index value error port role patch token agent counter trace index index 77890
status user metric port token server interval query service user config 43229
channel channel metric warning 84302
cache cache query server stream value interval gauge schema response window batch service 14313
query config gauge record pool retry 97620
rollback module request query warning value debug socket stream schema buffer module 60417
cache index debug timeout 31320
request stream query service schema pool request host interval 76567
report token counter access counter patch rollback timeout rollback port handler batch schema gauge 96810
trace queue role server host timeout service user interval rollback record thread debug 43880
queue trace query error client access schema thread trace update module batch queue gauge 74197
thread window update response handler warning error agent pool role 10444
index request handler field counter server 54172
retry debug buffer session role queue buffer port update 66928
update status module query level report counter commit retry thread config role handler gauge 89745
service batch port warning field user cache patch server 53424
patch report handler client level server user host metric batch service thread 9887
patch socket update update module 58957
schema report value counter buffer patch 9273
debug server rollback gauge queue token socket stream interval schema 94051
session level role index warning stream handler retry 78351
schema error timeout schema module socket query port window commit warning role batch commit 72540
config report window query audit host debug access field session user server 24554
field error gauge gauge port client field role buffer config batch 85090
trace client server schema user counter module report commit interval thread rollback 2484
field rollback access table batch status module rollback session index gauge client field config 29380
module socket level response request port access field field timeout host 98876
handler value audit response 71885
session handler pool thread 14273
audit schema field commit field debug 28093
index interval socket stream timeout debug user audit thread server session queue 59559
counter metric value port counter counter access cache schema user error 46059
error metric buffer gauge record timeout audit module level commit interval cache buffer 428
session gauge thread handler commit patch client client 12842
batch error warning interval pool index agent client warning 88627
field update trace update session batch retry role handler gauge field config 56835
counter module window schema channel channel queue retry timeout patch warning client 92646
commit window retry channel thread value field response 94917
config report field debug timeout 61042
service module debug window schema buffer commit table query handler audit trace 29083
field error timeout queue trace timeout role service 67149
query index socket rollback schema 29697
channel query level table service error token 48386
socket trace index metric update token pool window table counter 98868
agent session counter agent agent 99223
counter handler query role counter session timeout service update status stream access handler token 77862
port rollback field debug status 90310
socket pool buffer record counter record warning trace schema window port response role server 3670
user request gauge commit thread field client report field stream buffer buffer 46790
commit schema index config module report config error patch role host host debug gauge 16222
cache service report field con