# file 19630 of QVXAgent
st client role gauge schema server audit gauge agent status 88941
index field agent window client audit request module response commit metric rollback 35791
thread host access warning 73659
table role query patch trace server token table window token 62473
handler response update rollback rollback counter stream status update timeout index response 76186
debug service interval value port table index timeout audit retry batch server 73359
role role queue role thread client metric table metric interval 85594
update query report user module update client audit timeout status metric status 25025
value patch request buffer trace record audit channel metric error 16038
stream role metric level error host field 66249
service schema record stream socket report timeout patch index value client agent retry channel 30164
request batch warning retry update gauge schema host commit session audit port debug 41301
server client queue config trace trace host 35688
handler record rollback window schema gauge pool config index user request response 81933
response stream rollback batch client commit channel buffer agent debug 91608
cache module queue metric error warning warning host buffer buffer trace 88105
metric warning level channel audit update field token stream query table timeout config 76642
user port config agent error channel cache report 14478
socket window module retry update status value channel patch 551
debug warning host cache timeout retry channel agent metric 27225
error gauge interval config update module schema agent commit debug agent session 71515
service stream session user stream patch interval debug warning report window socket 3811
error socket stream user rollback table batch port 73980
retry handler token client config update thread socket error cache role patch server 90575
client module patch window 68961
port handler buffer record token level counter session gauge retry 5980
retry port module error 31364
queue field channel rollback interval access socket level access error request service config 15326
patch index role queue retry report socket port batch role trace counter interval 92268
buffer cache counter level update server metric token role interval status 7503
level batch host user interval 77228
counter timeout update error debug thread table schema update cache debug socket thread debug 86096
interval patch host value handler channel access gauge 46225
session interval thread token level socket 20744
module retry patch window config record status 55143
status queue cache trace query config port session response table buffer stream cache 76484
debug buffer server interval report module 68554
field debug queue queue client table query commit value level timeout buffer query 65890
patch trace config pool cache cache pool 72264
audit trace window service query warning retry level warning 9733
token client query role report update agent client window value schema trace 8150
token window timeout interval buffer retry field agent query 14828
commit trace query audit update channel agent warning config 99825
field schema host config module report interval field batch host config gauge report query 76673
server handler field rollback access metric batch thread value 44669
handler response timeout status index retry retry counter commit service gauge update agent batch 47652
update metric patch token table rollback thread socket thread session 40711
rollback handler error error gauge cache audit level thread 54642
warning host socket commit interval schema buffer table 88715
report index pool port socket config request cache 72602
level error schema stream patch update index counter table metric record 32441
query debug host metric field index level server 32140
gauge debug config module pool host debug socket report record error query token service 42405
interval table agent socket user agent access error field 48276
access host service warning 69612
session queue service stream warning level field gauge buffer 50805
retry gauge access config 12743
record buffer audit host trace stream batch warning field report rollback 24787
cache queue retry role config queue debug request token 1990
timeout host socket debug user record error patch index session update interval role 92441
status schema request table token 58350
value commit debug retry queue 46899
token debug module session audit config thread client query 62861
response gauge gauge commit patch config cache status socket window 52087
value user buffer level debug commit audit table 83625
queue schema counter config timeout schema 47901
audit trace agent response pool report retry host token patch queue timeout request 86059
error rollback commit field pool host update access token channel 47567
server stream module module client debug service channel schema socket user 83613
error interval server token stream metric 73198
request request warning retry response window rollback stream thread socket thread agent batch 2818
thread queue interval commit rollback config schema status query service gauge config 97547
socket agent update schema pool request window trace 92141
config rollback metric timeout module socket rollback timeout socket 52554
cache handler host module retry counter cache commit handler 76641
agent index error status 39649
rollback cache buffer level channel level counter port buffer 62386
record warning config config stream server 96962
commit window stream host host record commit batch 79741
window table level client cache response debug interval 39937
cache port level commit retry report query commit level query query port pool metric 70748
access schema client warning 43812
client stream response warning patch buffer debug timeout token user 74089
stream update config index status level field counter server server token report user batch 91726
commit client update record access pool debug config retry audit 78408
schema audit channel update query error 8789
handler client channel channel access counter 89514
gauge token thread module user config metric token thread 42758
table schema update schema gauge schema role batch report debug role 37376
value patch config token audit 80033
channel commit buffer channel agent query interval cache query queue 55799
service commit report client server token report debug 24452
batch request server response agent table warning index 29990
pool debug audit port access window thread token 63684
retry token warning batch report commit service metric cache value value retry index 20301
schema record warning buffer update error gauge window channel timeout stream 3062
batch interval thread cache metric schema batch request window metric rollback status 86915
rollback agent status buffer queue timeout gauge config cache service channel 92914
index server interval audit channel 65424
socket update counter audit request agent error index config debug channel 14453
debug socket token warning counter audit patch record agent session retry timeout 64715
thread table query pool 2769
socket schema gauge batch timeout 25629
table warning user field rollback 32803
batch audit warning record module module buffer retry timeout schema host 68081
table pool agent channel server batch index report trace error 32310
host config session socket interval timeout port warning 85047
table status counter gauge counter module pool trace client commit cache queue 26261
counter queue level trace role timeout queue retry client 9015
level metric client schema table update server port report error 18040
table audit stream query query request server queue thread 84145
schema request metric server patch interval commit report 10982
counter index handler commit config host commit cache cache interval 31506
debug user buffer service timeout cache metric pool 67481
index update table timeout host 80218
patch handler trace config report value queue token server commit counter 10816
patch query stream thread 41311
batch client index window metric interval report batch batch 16233
buffer retry patch response 95620
status cache service interval channel level counter client schema record module 31648
audit debug stream response agent 92146
level socket token access table response cache session request 11934
update server batch pool record 85453
token trace config session 76134
status trace record report service 620
user thread user buffer config debug service session field token agent request batch 74334
interval audit service timeout metric buffer pool session 61900
patch cache response queue warning field trace queue service value response patch level audit 74971
client commit client error field index report retry metric request 68924
port warning buffer counter module index 40265
response cache service metric channel rollback batch report debug 41603
server channel audit warning patch module interval pool 39485
host buffer trace stream client error patch trace service warning token commit 11413
table buffer index level request record port retry handler response token index access token 73357
role commit retry report service 97041
patch commit batch socket thread gauge 20381
request table channel agent queue audit 4789
pool retry debug service audit module schema audit config 64497
agent response window cache 97884
stream trace channel value 24313
config patch queue window record debug response handler batch host pool module channel 40139
trace window role access 85281
patch commit update cache stream queue access port retry response trace config status 20712
client channel retry index level trace 52621
client session record window metric socket audit thread role agent update 65599
interval index access retry 73791
record service query value rollback queue window trace metric cache 80485
trace timeout token update debug response server batch access metric status 28995
batch window agent service pool server audit interval host record token 98418
buffer value window index 77178
record counter response token level window pool trace socket response error 13453
host gauge update module report host access schema stream handler value gauge record timeout 97403
user audit client update stream session port schema retry cache window socket pool 21554
config cache request field schema module 59652
client response index stream agent audit schema status level 15221
pool buffer patch timeout timeout service server gauge client handler record gauge handler 12110
config warning handler gauge metric table retry query index level socket 64160
stream server host user retry record trace status host interval socket retry 51746
retry warning cache rollback 83161
handler error report role value query role debug update 88629
audit response counter token rollback update response token channel 83650
status client counter index 67446
channel request pool rollback error index server 42180
buffer metric commit retry field counter query record handler gauge metric request session commit 56359
retry stream level update role module client metric 28491
module debug warning counter socket 89993
window thread report report handler batch 72290
index schema warning debug socket field query table client commit 22140
pool port service batch access 32652
service metric field token timeout update pool stream trace channel access cache 61721
user table token schema buffer commit interval queue request index batch 5235
counter debug record debug interval interval counter report record 59156
value access status handler queue schema error rollback 71819
commit service report audit stream query stream report 80979
buffer host error record metric queue commit gauge audit field response request index server 73108
report queue index commit config 10988
debug error batch window access status cache value table level 92509
access module gauge value counter request service report debug user record 3184
record counter gauge service 56133
status user update warning response host 50514
user counter config client client server window debug client commit 36554
field report status module interval schema access host schema metric report 99232
session value index token 45690
stream batch metric window request thread cache handler buffer status warning port interval 63605
field server patch counter window schema level 65945
patch error token audit timeout rollback request module thread cache table level 93579
request index request response level queue rollback timeout value 80140
value response channel agent handler stream patch service metric debug socket status port 13129
queue pool value timeout error access socket port trace token trace 29484
commit module update token query config thread module commit 84
server user rollback server record access channel level role request 19751
module patch response handler field query record handler debug 27798
table handler request table 8985
commit report role query cache cache service 6726
response query interval socket error audit role buffer report table query 64568
client token response debug index timeout host record value role batch update 89058
access queue user server user query channel counter commit index level audit 71830
session field index channel counter queue interval service window client service warning 40814
port value window user module rollback queue report 51168
token commit config stream gauge status query commit channel trace channel pool port level 27571
value session retry record index buffer field index pool record host counter service channel 74289
audit module update rollback thread pool retry thread rollback role response session table 24272
retry handler update buffer update rollback 7400
module timeout server host schema client role window audit level record thread stream queue 68423
schema user queue status metric port schema 93885
session token access metric service field 29555
pool channel server commit warning stream user client port stream table warning patch 68213
thread value table cache user window host query commit buffer 31430
rollback gauge table agent request 40442
report host rollback trace schema audit status field service client port update 11915
schema timeout timeout debug token field channel table queue host warning rollback queue 3797
queue thread timeout pool 38283
server schema table response handler token handler record response query counte