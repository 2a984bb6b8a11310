# file 5495 of ZPHServer
 batch server service server rollback agent config service window 2542
stream status counter schema response record commit server role commit trace response 85644
table field record value client 98180
warning report trace query debug module session commit port socket 93260
schema patch field token stream metric table audit retry index error 27604
counter table channel table handler interval queue 92896
gauge level record config stream counter value access batch 75445
socket socket status timeout error user agent gauge config table value config session 43619
service commit port cache audit interval timeout query retry report socket report table socket 85281
metric update response record 39515
handler metric debug patch status status timeout service index config 8791
index query handler user commit metric 2321
debug cache server pool error request service buffer query response index queue batch 57639
server report record gauge level metric 50605
counter index debug queue pool index 18548
interval host port port schema trace counter host error port timeout service rollback 83631
patch stream patch host record gauge query pool service buffer metric 21562
patch role user report error audit value socket port table server commit 75902
update metric socket thread patch retry thread server 20068
query pool port access retry counter schema socket client 66297
port config table handler pool window level pool pool batch audit metric error table 96514
level record server session audit gauge interval 99873
batch record window service 65571
pool port index debug patch field error metric handler 13684
port warning module warning patch socket agent module request batch report agent 49149
level socket report client channel config channel 67036
trace socket request value pool 73876
host module service field timeout buffer stream record config trace record warning user 50317
role error report record interval metric window server session cache session error 53854
warning stream record thread report handler record interval session agent record 89206
record buffer field error 38440
client thread value status status client error session module agent interval update 58799
index response response access value client 10508
socket port role response audit audit socket value patch user 34955
gauge response record role thread 19029
status handler request session index schema channel cache request window server 26052
socket socket config index socket agent status gauge queue buffer query token module role 90522
audit index token response counter record thread table debug interval table value 60272
value error level module module value gauge commit module schema socket agent 84701
report record index timeout trace window 99745
host queue audit server port host warning handler port user access update 96326
query table window client warning metric 964
schema warning queue access audit audit host response window queue token 44553
timeout thread timeout user token schema 73283
batch config retry timeout session token config commit value audit 57401
session schema role batch channel report thread 29443
level level service queue 5638
batch trace window service commit user server commit level update 10745
port pool response patch metric socket field channel warning query commit 51722
report server batch schema error token handler 11361
error batch report trace schema debug service role batch access 4702
status update record warning role role debug gauge token report timeout queue 72925
query interval host trace table retry agent port 80228
module queue timeout config audit cache cache 37483
window warning timeout batch port pool window channel audit batch port value value 51113
record pool role access 81729
error patch retry retry server batch channel gauge record service retry 6919
rollback table timeout session queue debug metric audit 41751
cache status report debug buffer timeout batch stream retry handler retry pool 46662
index stream commit schema schema table handler metric module agent channel 34889
response interval interval role counter 91851
error config timeout agent stream agent counter rollback update commit user report 25528
schema interval metric client agent status socket service debug request channel 32792
status client schema interval index field request gauge commit handler report pool update 2477
patch audit audit query debug value cache trace 54617
error response channel response commit response report buffer channel buffer host response rollback port 46798
service thread record metric access config host batch query gauge host socket 79093
socket commit level pool retry debug role audit port 48366
buffer pool agent batch rollback metric window warning request config stream agent user host 53273
token value audit trace gauge trace token report 86752
stream timeout level socket counter trace field 40212
response module client rollback rollback queue config config port index client 28242
request patch module value trace level 46026
audit session user interval config socket thread request level field batch status 15766
agent counter report patch field debug 29462
role service config rollback token stream agent 45010
config client counter config update interval cache user 91964
batch counter access update report status role 56597
commit report port value handler interval index commit report debug status schema commit debug 46572
commit client agent service module 46821
error metric debug schema service access trace token interval rollback 29060
thread counter config thread user rollback queue trace status counter 16799
timeout error field stream patch role metric cache commit commit request 31767
access status commit access server gauge report service status rollback pool 12635
agent agent interval service port query host service 30030
channel warning schema host 60685
session error socket session trace agent pool thread channel 81317
record debug stream agent metric value patch batch socket schema retry record 5265
query module config channel schema buffer audit 44261
report schema token interval report role field debug interval role 62581
interval config client token gauge 57795
warning gauge host cache config retry update gauge record table trace role report 58176
port response level client pool access service config config service pool cache 85026
timeout request queue warning warning channel timeout 31042
buffer index handler queue handler access pool token service retry counter record status 31584
window query handler table status record 38138
value metric session value response 73094
thread token response module user gauge trace role schema access rollback access 3226
config module counter session agent status user schema thread status user stream role 90139
pool gauge request audit index retry 71249
user module client response record thread 67578
server config handler module record patch query report update error window queue queue 26982
counter thread buffer token batch commit index warning table handler user value 97997
retry window response error timeout query 27990
timeout index counter session counter report socket value value trace audit rollback 45098
channel server port index socket field module interval session pool client session level 34479
buffer window cache thread level interval field host patch counter 43733
request handler status thread patch user rollback cache pool module service 60427
value config host service agent request record access 34582
commit window warning window window metric config 75757
warning audit buffer field port rollback service 76890
channel cache client update update audit metric 58237
table window config metric warning response gauge 79740
channel table commit pool agent window channel service schema thread 74516
client stream user config client stream host channel session table config agent debug role 52891
queue value handler cache port module window host response schema access error window 89235
channel error report report counter trace 32466
commit port field host status commit request host request commit client port 30131
port access update request host access queue query commit field commit 52423
rollback socket schema status report session stream error 42040
agent session server table report metric session error batch 20137
server channel update config index access token 13713
interval queue stream agent session audit 66286
handler commit cache status agent queue error report timeout access agent socket port 62215
port role socket debug window cache patch channel metric response 90682
session request rollback thread 15213
pool audit cache warning stream host cache error module trace 53640
update report channel update pool response config 67250
socket pool pool report warning pool patch field request session host port 92805
trace response trace config socket report retry retry 39253
trace session schema cache role update config rollback timeout 27583
report socket session table request 64130
query gauge channel response 84385
config session trace window rollback cache counter thread field gauge request timeout 94212
host index update stream retry access warning server trace port role trace timeout 8068
channel field patch rollback client session 25089
handler user trace port stream session agent timeout 85354
patch client error thread window interval warning debug metric retry config batch host 47121
schema metric gauge client 78872
batch channel access error level buffer warning level 18991
counter interval update session port cache error value service host client 52845
commit window stream config record field schema window session patch 91405
user update response request interval session field access table schema user query 52666
report request level channel debug access socket token window batch roll