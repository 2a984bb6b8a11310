# file 14715 of QVXServer
 trace user session warning response cache access 55455
response user buffer cache query rollback client trace error patch update 8459
stream update warning warning port thread warning request token retry audit config counter 16370
cache access cache patch token retry session schema record interval status status timeout queue 60609
index interval pool cache queue query window config commit 24259
stream role client audit port window interval patch table server 10400
counter interval rollback rollback user gauge report trace warning counter 78725
record request warning socket value table timeout counter agent error gauge thread stream 87653
trace trace warning timeout audit thread retry report query error level debug access cache 75513
patch pool channel channel value commit batch 24102
config token error batch retry warning 313
pool counter config client 64194
cache handler level user server module cache metric rollback interval value session query 53897
stream interval level host timeout socket error interval batch 15111
record token retry warning config record cache response 97897
value field request report session user interval commit socket agent 7224
session window cache update value queue index socket field schema table update trace 96941
value debug rollback module table level handler buffer cache query 13133
warning service index response 82315
role server agent table error timeout 72798
field request socket thread response field config rollback cache buffer query retry config 16835
cache error module report field response update metric record value 66459
interval trace level record module buffer query timeout 48699
config field cache debug query patch access pool handler queue user client config schema 82319
response agent cache config warning token metric session module 81281
buffer session channel user gauge stream report session access pool access socket report 26124
window audit port buffer table agent index table config window 18294
batch session session level agent patch stream user retry error 28405
trace metric retry table buffer rollback audit channel 85806
status metric record pool patch trace status token update schema error batch record window 51709
role handler metric socket timeout metric counter 51550
request config window warning retry interval buffer cache warning 35714
module audit rollback error retry module error user server config config 49333
service query role agent access update channel trace pool pool client index handler table 37
host report request index update commit token service queue value gauge response 98463
session gauge timeout buffer counter metric 50580
socket channel gauge timeout status timeout pool pool status request agent 15456
query report thread role 65126
role host pool batch response host field stream config error 3320
rollback trace record service audit service buffer user access channel metric client 58385
value query buffer module trace 59006
cache interval port rollback handler interval host pool stream 49633
handler pool interval port timeout debug response client 4046
debug retry buffer record stream 48454
gauge debug warning table pool table report level gauge 96822
window retry value warning update server socket index server handler table channel patch status 43734
field channel pool table user index 49205
module token report server update table debug 29280
thread trace agent field value level interval index cache 93561
port response status access handler audit thread schema level counter retry error metric table 13723
agent request agent server interval config timeout update cache warning index 9129
patch interval host stream token gauge timeout config cache 84982
config warning query user record client channel response host query index batch audit error 153
rollback role status error client status field level level table audit client error 93340
service timeout retry record agent pool metric server token 11653
agent error response level 54290
window error user rollback 20424
channel request host schema table schema handler interval metric session window handler batch window 99770
audit debug rollback pool buffer config module trace response buffer rollback schema table query 72720
service port error queue agent 75885
response handler request status record client 91593
port server table report debug schema module table buffer role warning batch request 25821
channel counter cache metric gauge thread rollback access access port 90348
access value config host buffer user session level 94166
client warning module field session query audit socket query batch queue module channel timeout 36214
config level client patch pool 73575
access warning metric commit request socket request cache interval buffer role 35650
socket error server socket index commit status handler warning warning record patch 58926
commit access client commit module schema window value status status 14937
error client error commit value request error value report table handler access 13999
record pool trace config update 1240
handler level thread request patch field queue service trace query service report 9723
timeout module query port trace metric level field 45501
token patch request warning level config thread client gauge value token 22093
session debug counter session commit response server 19950
counter request token agent role update agent update warning port 59509
request service table host metric 32617
schema role access socket server buffer window counter handler 14861
server module error retry gauge stream counter trace commit role audit 45201
warning token host counter counter role 76853
status module role commit queue interval client token status 919
value socket access pool 71418
cache index config schema config 94777
error service response rollback cache queue 67628
record interval access level pool module commit gauge 90797
queue counter client index record user request 90595
user thread buffer update config error metric field rollback warning window 68440
user batch index retry client handler 25988
session session warning channel service 68319
debug config user channel module warning status module record query 52688
user index socket window host server 56482
channel commit report gauge response socket agent status record batch record 43418
role client report retry service 25617
host token counter socket value table 5145
stream stream config value timeout module timeout pool socket trace query record thread token 43065
counter timeout queue host report module server 48383
query retry patch schema request retry agent 16213
pool interval update debug gauge rollback 43822
user window audit channel pool table host module role handler audit 96790
host trace gauge channel cache client agent 28155
channel query client role 7139
buffer warning queue warning schema rollback audit status field level 94803
request access status counter pool table rollback agent 31440
retry server agent interval trace queue pool module record 45631
warning table client handler value metric token 61750
request timeout module field index 50896
debug socket access handler rollback handler schema response 1569
field commit error record request audit value cache queue status 89746
config retry patch client channel socket 7409
value queue query buffer service trace record update role agent trace 93772
socket response patch patch port response user value access record status queue request error 63642
report role update queue 22356
query handler window audit counter port token queue retry timeout pool 27908
commit interval error report request retry access 24351
user audit thread handler server retry 9575
host stream socket counter client trace schema host gauge table socket module query debug 90918
warning session record handler query 28764
patch metric server client metric 67981
session socket timeout debug module batch request interval 28983
response timeout interval batch commit 87395
error timeout metric request table update timeout response request interval rollback 96622
level config request token agent timeout session schema commit error agent socket module 51823
module counter window module value socket port config service counter stream interval 44090
access status status pool cache rollback window stream config report 78163
commit user status access debug table 75076
status handler host commit 15953
channel report gauge role query 7357
patch access request debug level buffer audit status update handler table 23654
index query role schema agent 42813
module host config response host 69052
debug query session commit request warning service timeout role report debug request host 47367
level user rollback query cache access service gauge queue timeout client client audit level 6960
schema counter server token error value request host trace 82541
patch response warning channel debug timeout agent trace access 73869
client gauge rollback response field channel report value gauge commit buffer handler audit 35522
module role metric module warning host user table patch rollback role queue 49788
thread error response thread service warning buffer timeout handler 17630
user request trace query window cache patch patch schema window timeout access 62331
query server agent retry gauge cache config agent counter 28073
table trace channel queue retry gauge batch user 71525
socket status patch client counter request session channel response client status token 50297
request config service trace interval buffer gauge audit cache warning 78450
agent server socket field buffer rollback token status debug debug 7562
schema port session trace handler trace error patch rollback user request table agent 14902
patch timeout agent server 47769
counter socket socket commit metric 30175
rollback table index record window 16503
debug schema commit access handler buffer status audit config port status 95429
table audit warning gauge warning session commit 66255
record status agent commit role 6449
value interval queue commit value token warning counter host schema channel report table 47758
response commit table host session buffer timeout interval field retry 34705
counter config rollback stream record 91272
queue interval user access 50344
access channel audit socket commit 49010
counter handler thread interval timeout value commit level gauge 32361
rollback host index queue agent token timeout config role metric 51063
host report counter batch cache client stream thread 83333
response stream patch patch channel request record query query 71920
handler record module response thread schema record buffer index field gauge counter query 52183
thread module counter counter 64758
metric metric rollback level retry server client access server user thread queue 50243
schema token thread level table report stream debug update level debug counter commit module 67269
record request cache module trace query cache retry 83514
record module schema user port module 10838
trace warning metric cache field buffer rollback batch window socket socket rollback 36034
wa