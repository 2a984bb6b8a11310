# file 19142 of ZPHServer
r commit host schema 73512
patch index commit patch user report 34690
level commit counter channel response socket stream 88236
thread module index debug level queue host cache interval channel warning pool status error 568
role index level patch config update table trace retry host token config 10218
token update handler buffer rollback timeout 1646
gauge agent stream user session retry token record thread window handler gauge user 59228
query debug counter socket socket buffer counter 78356
role module error handler timeout handler stream server session 82591
stream handler config batch cache channel window stream 24816
access gauge record pool buffer channel config status server status table client batch 18535
counter thread role queue schema socket debug update cache patch commit handler socket service 51364
timeout table status timeout gauge server buffer access report audit report 84402
value window field handler gauge 22918
interval query server counter response field 35871
debug stream gauge schema level gauge token token token 43164
request request stream port patch 91692
update error window channel field window module level counter counter query 33471
response stream audit request 65154
index response user report metric debug service patch pool 94559
level handler trace pool 59643
role window service thread table cache counter batch host socket host gauge 65879
host patch stream batch port service stream 5521
thread error retry query field debug batch record report session module session 94805
role module metric gauge field patch debug token service 42432
host host host commit server 27228
thread status counter pool field table module patch server 92685
trace value stream timeout table handler value queue 86611
request metric report query socket service stream socket thread queue client 77958
thread agent handler counter retry 15796
metric thread error channel token 9521
handler counter field channel thread 27841
socket commit commit commit access window role trace server retry socket 65008
report interval config batch handler audit token index interval channel server retry 2055
level patch stream rollback socket status record session 56465
field commit session server schema agent handler server thread interval 97846
module batch report interval client channel user gauge session module 17826
interval patch channel window update 27867
module cache window retry service timeout access access batch value trace level agent module 42027
token timeout port query user queue 27197
rollback table value status session 26115
thread handler rollback table level client metric agent update rollback error host window batch 28839
host thread rollback port error request record cache record 93376
user pool retry level update metric buffer config query config channel counter response 94457
rollback pool queue window 91454
index agent field channel thread socket table handler module buffer 42965
module record token agent record queue user status record table 40619
response pool rollback handler record rollback retry client status stream audit 19111
response error session thread window patch session handler 46899
update buffer port buffer timeout level commit patch 68921
user trace access service counter token 69819
report stream pool rollback patch table report buffer request response 3757
session interval value cache level 28808
response retry level thread batch server gauge query level 94414
batch metric index module query stream gauge window token batch timeout commit interval 32736
level counter thread request patch pool buffer 27816
query access index agent rollback 45322
level thread rollback level 32757
update warning pool request 727
cache patch pool query 42478
report window cache audit client metric schema schema token agent pool stream 1860
module channel module schema service record metric agent metric window response audit 18426
record stream buffer interval user patch channel 37239
level token response status report window metric role 56382
update agent index status server patch 98566
agent metric counter pool warning request server 68662
level metric handler table host gauge role socket field update response metric debug 28652
trace field socket table host value stream query access warning value batch 75136
thread socket commit host port audit client user value session module access 56246
record response debug config thread session pool stream request agent window 39661
timeout module pool metric debug 55446
pool update audit stream pool agent value window counter buffer server request 92346
index trace commit schema handler status query warning channel rollback role 88603
report client query debug interval config socket cache 14031
patch gauge channel socket config metric session gauge metric commit 88825
status counter window debug user channel 52972
pool role counter record metric interval pool 10390
interval thread role counter table pool window retry request 48654
rollback response record service timeout session 72649
session port cache host module value thread module 94091
config update agent status config index query rollback field warning queue 67868
service service counter access debug response index metric table handler window patch 53620
socket field update status rollback warning handler cache session query error 42299
audit metric agent schema pool patch record access token token window 47167
stream role index status patch thread agent queue retry response 73369
table update timeout client error stream server request index socket 59799
status trace value schema cache counter config pool cache debug 44549
config report error token table channel batch warning schema 95019
handler warning buffer gauge query field stream update thread response server client 68928
response request metric cache service warning buffer index query query 82986
window port status rollback module user audit config handler service handler window 34983
client client channel cache warning service pool module agent gauge report 63196
table channel session gauge response window stream request role 86373
pool schema server metric role window index queue 94108
window commit token stream 210
agent access cache response trace rollback 18587
index audit value value config 28980
client schema server schema handler 32904
field pool pool schema token buffer window record field 44247
record timeout status agent 98999
retry port response handler index stream socket 71180
rollback queue counter query cache channel role response socket counter query window 60927
commit counter agent thread socket 70988
socket port buffer query rollback token port level server port 79735
trace server error report server agent port 93406
host rollback user record request table batch query session role update access user 7894
error cache warning service audit debug error socket warning channel counter token role level 49590
field session field response patch commit socket 32295
rollback token value retry server record window config 97478
role host module agent handler debug 80384
commit patch request service host handler host module window 70448
batch module user buffer gauge socket update 38494
access commit service debug port schema value 94275
update audit level session field cache counter status level port gauge socket value 87790
index gauge schema response thread status rollback queue audit request record schema host 24158
service response debug rollback field update status rollback agent 89624
metric user server access service value debug role report client 34162
retry session user client interval timeout gauge commit 83871
socket request session service table batch commit 77859
agent interval commit level module table service error session warning rollback debug 14741
warning retry audit stream error cache role cache server field 490
request service user token cache warning retry 56792
patch stream client module agent server gauge response token counter table warning 14312
patch module queue report query audit queue debug timeout table 42459
cache pool level queue request window value index record request gauge batch trace 5251
retry commit status value u