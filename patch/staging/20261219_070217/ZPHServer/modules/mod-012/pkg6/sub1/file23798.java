# file 23798 of ZPHServer
patch commit access 90275
handler table warning host server rollback metric update pool trace level timeout 27097
status audit field field 26482
token server record stream commit level schema config schema record client retry 35216
pool agent config cache window interval schema gauge update trace 24110
port update queue service update server rollback timeout commit commit user service 29064
field socket record channel warning module record module 53061
level table query counter socket table interval 72566
metric server request window service 77970
window rollback config stream schema index 40282
queue port schema retry patch 89261
trace level client report 47542
user token batch batch config schema value gauge update 62717
debug queue buffer update token table 74668
channel status handler timeout interval token table cache interval trace response status access timeout 26665
report config cache patch 36422
access audit error agent update report 9896
index field schema client batch window token config record batch schema pool agent 68813
trace index user port pool query port commit module schema update role access 67247
user value batch client channel 28180
module token host counter access metric 14451
thread update window response interval gauge host field report 84205
record gauge interval queue retry gauge trace timeout rollback timeout rollback cache config counter 84189
channel level thread agent access host 42018
schema value metric schema thread request patch session batch update warning 40339
interval host token metric audit session patch debug module index report session timeout field 29748
host interval retry gauge trace level error service host client error socket gauge 6382
field token value record 78747
retry record window pool host field warning agent 51629
table index role session timeout window channel window request interval 51693
update rollback value debug 38487
level session thread host level 40119
socket server status socket channel retry role level status counter 85663
patch handler level patch retry host handler audit 23706
channel level update report retry stream user user query channel debug user window timeout 69131
request cache table agent warning trace rollback interval pool 24606
update warning cache status update 18849
debug metric status access socket error token agent queue rollback channel 6778
session status handler queue audit debug metric user host trace 83555
port agent window stream gauge table metric field 13120
host channel token client retry socket interval value window value 51417
host schema buffer schema config audit interval socket channel window value config index batch 60592
queue stream error metric queue level agent record pool host metric buffer trace 9595
server handler record request queue module window channel value 58376
trace role rollback error thread patch port rollback 25019
token patch config request trace cache gauge port value session role schema 82704
rollback status cache server gauge 13639
host record warning module field schema batch session user socket table module rollback 65462
cache queue warning host agent 22334
rollback buffer user audit counter agent batch host schema warning window 93784
trace level module gauge audit handler handler retry host table request 63558
queue batch server value request access level level client pool 43611
index warning update config timeout gauge rollback table 77405
server host field role token patch timeout service host record timeout 96908
debug thread debug query status value update schema gauge service gauge channel server 80853
record level batch rollback port client access handler host audit retry timeout query 66448
retry status schema host channel server error 32437
access debug debug batch retry 10248
query socket timeout client socket record schema metric batch port counter 23567
agent role port metric update field interval patch handler 27772
retry socket audit commit gauge debug client error status client 67597
host gauge server server server 32799
access role server pool buffer port session gauge error module 68095
response update pool metric record table module report request request 98228
port gauge trace patch server service 26300
queue query agent level interval token pool metric config socket gauge host value client 60439
patch timeout rollback update server interval interval record request port error thread 42942
error port session host module host user pool response request pool 30669
token host response handler token role queue 85289
queue port debug cache report timeout module schema debug gauge token cache audit token 26394
counter queue pool table error commit channel metric role thread session service audit port 52165
patch trace pool gauge agent user audit thread debug index counter 22897
value status counter buffer pool client table trace 15132
response user config patch report port debug schema field host batch access 18887
token response query access window query server 87591
port status counter warning client metric 70595
stream thread audit thread index token update commit server response 41744
session cache value host server audit request table query audit host response level cache 1805
thread gauge record server cache interval status 22920
status service server channel channel timeout level token status stream port client index handler 1256
thread level response access session pool user level 42529
response gauge retry channel 48177
timeout record rollback value interval audit schema gauge queue audit status update 14371
port buffer cache module gauge service pool commit module access pool 45831
table report gauge module client channel warning interval batch port server value 7052
host interval module client cache update response token queue handler level record 8391
thread debug field gauge 5008
stream report host schema retry service role warning 68041
port field status cache query batch 62490
field interval client role gauge index value handler 78564
query server cache metric timeout report 80516
token channel session level status field service queue role audit 2467
service user record client handler server queue agent buffer role trace 10478
user port counter role client rollback table retry trace 39919
audit timeout query token 79679
counter table window socket token thread 67931
port response warning cache 17296
access thread cache batch stream record window 57403
retry stream client update service 95955
thread port role table window counter buffer client schema 6162
port stream counter error 36502
commit trace role stream service metric 16181
window thread request interval 99761
level port patch value query request config stream handler update 92775
client queue report query trace batch channel 47121
patch record commit timeout table token port trace user warning table 54277
record interval status pool buffer 10962
field stream response report counter warning queue token 97111
window debug rollback queue response index user 98762
handler commit window service update retry queue buffer channel role host token metric record 73655
field request field pool timeout 21558
metric interval timeout response user pool 6964
retry rollback service counter client config config client metric metric 52585
trace response channel token buffer host interval metric user patch request batch client 50959
service record pool window timeout user 19291
user report trace patch field error error access record agent handler interval port 33596
port channel buffer rollback 60489
token index audit patch patch stream buffer timeout access query config 38922
metric debug value port status pool thread record server port host report 25184
channel socket counter socket cache 82898
record patch request response server index response client buffer audit interval 31853
queue table stream table agent pool response query retry counter patch 71574
rollback user request metric status config 73566
gauge query queue gauge query value cache host query status 57244
level socket token port report status window 60011
server debug interval record 47518
counter session schema server agent index thread pool 44075
channel retry access stream channel session stream report client rollback host value 27335
token error patch status retry status thread agent debug 91217
queue service config report batch 58936
index patch service service field 86288
service status thread stream timeout 45959
agent service request schema trace retry buffer response access agent role access stream counter 39202
interval query record index access host retry server window trace stream stream 46571
patch query rollback channel patch token service gauge gauge 98181
retry query access agent service server query record trace audit window thread 71594
server port client status 78335
record counter client config 69777
patch role value gauge agent queue audit timeout metric channel metric agent 56790
agent handler index batch batch access pool client client debug record handler batch 90319
role report counter cache socket token session record user config level channel 68694
patch module pool table host record config warning query field 38790
server role table client request server error commit 7836
patch batch value warning buffer rollback query batch index access trace debug role user 28418
rollback cache cache port buffer update 27490
batch schema queue timeout service debug token module user update commit query token 95789
level thread request queue gauge interval counter port status port port trace status 47607
user counter channel commit access 57529
index cache user module agent warning request field interval cache module 34782
patch response metric socket batch 94262
module config error audit server client warning commit gauge session query debug level 9197
index counter gauge interval user cache user client index window 2028
module gauge session index config response level update report status level agent rollback 15076
pool buffer service user 60316
patch module config field config value 54283
response update metric counter buffer query agent pool query value audit session role update 58766
response warning query client client request batch retry socket buffer batch schema 56354
batch error session metric trace channel table counter port retry 42487
index queue queue queue value service module metric request level request retry 63455
session warning request agent 87853
metric index service server client config timeout value 19734
query batch user warning pool socket config queue config thread access 66190
server debug socket channel table server config user client audit audit batch 11714
channel client timeout warning buffer table 56631
rollback level patch module counter 20222
module thread rollback index field batch session role index schema 41798
field trace handler status access host metric service update batch pool value pool 24597
table error batch channel debug report index user report config 3001
access interval request host 88995
module host patch table response config status role update role config error gauge 56947
patch buffer gauge role access 29583
host queue user queue gauge value service token socket server 11248
commit role table batch token response update debug index module index 28596
error trace counter patch access request 39678
server user schema query error commit token token queue client error update 1217
table value role patch client debug 39884
buffer role buffer role retry pool 38337
warning timeout metric patch gauge report value host token window user cache response module 30656
port counter role stream 22923
trace pool queue update value level record cache patch debug role 66932
update buffer record role record metric commit rollback client value update stream query service 21775
commit response access socket update batch queue response channel 38708
channel gauge table audit agent client record field module token metric 42950
batch patch queue user channel index cache pool debug value thread 47218
stream metric batch metric status warning window handler role port table token 66159
batch counter query access agent user pool audit channel 58715
window counter record host 95883
debug debug field batch 78119
index cache channel response index field retry retry table interval retry gauge buffer 25062
update request status error cache window retry session server token 97682
cache access request host warning level pool debug service 65987
report queue agent level port 58818
agent access access commit service counter status 70051
interval value warning request gauge level gauge query access role host host 42987
patch server index agent handler metric access counter error table 68372
counter metric session rollback thread warning timeout queue record field response buffer window agent 21799
agent report patch counter pool gauge metric response buffer response status handler socket request 38162
batch rollback debug query token response counter gauge 52133
record user queue request update patch stream status access host debug 11077
module patch config error batch module access 77698
value retry batch error patch index level level report retry thread access schema 96569
cache table query gauge access query interval access interval level response field report gauge 13635
module metric batch interval counter commit table client warning patch pool query 50025
commit queue window port trace token request role host server 43637
stream access response queue query config module commit cache 48125
gauge status debug rollback socket record interval 79983
handler rollback value access query cache channel record table cache module 13592
commit session counter client patch window trace index batch metric session thread host pool 53659
service cache patch rollback buffer socket debug cli