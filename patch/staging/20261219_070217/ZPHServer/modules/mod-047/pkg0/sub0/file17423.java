# file 17423 of ZPHServer
162
stream access role cache trace report client error field audit 2136
role config access host 25063
level report buffer patch level debug queue report thread 37491
counter commit module host patch client pool port pool index port 45384
status counter window error trace field batch batch interval pool access batch schema token 9055
cache channel retry rollback retry agent stream service server update timeout counter query batch 26602
schema stream user interval module server role thread token client rollback audit 89229
module host error level commit index audit debug query schema agent service debug 440
metric config port request record client table socket debug batch stream index retry 16467
host window session timeout channel update config level warning 70703
patch value record table 72245
commit request status role buffer module 97595
cache client commit cache channel server counter request commit report agent pool batch value 95534
channel response report port debug index report service role agent client 93981
pool metric gauge counter cache trace module counter config status config 97800
audit index interval record trace error pool role access socket error 70526
batch config server rollback cache field role port cache status config query 68256
stream schema metric trace cache cache commit thread user 14412
channel stream retry cache 2953
counter table update buffer 21112
counter module report service client metric retry status access request 61979
debug session gauge rollback 40867
window thread commit agent pool agent rollback 48649
debug retry error field audit access commit rollback warning host server 37884
window user batch index request query record module 65769
index buffer server audit cache port client cache 3818
level user timeout interval request retry host 84526
request timeout client commit 52771
level queue agent record cache module status 85454
retry host field patch record pool 22328
error index buffer commit request interval 21645
access response stream pool stream handler agent batch pool 64361
patch stream cache error trace handler buffer timeout queue rollback queue role schema 69027
table value timeout report 44861
level interval service query counter client user handler window thread metric token audit 14153
debug query rollback port error window gauge status audit trace 92278
agent session index debug metric error session interval 44564
field session table client schema handler 47257
token access config patch level debug client commit cache role 65885
query update table warning token schema 14357
schema config config response trace server config schema audit timeout cache debug warning 41742
stream value counter channel server response 77802
agent access report stream counter audit commit status audit 82020
error debug request service session index stream level 68242
access client queue thread retry 2852
user gauge role module index patch access access report host audit thread update 5353
patch retry record table agent rollback patch session 93505
debug patch index record cache 2267
gauge channel gauge server handler role error metric access user value 22845
value access patch role 46804
table table error schema error patch batch index channel 21590
cache thread status thread metric error channel timeout gauge 89521
table index retry pool debug index role field 6919
queue batch agent module audit host thread module stream agent status service 73163
metric commit socket debug stream handler audit port status commit interval window 49826
interval thread index config value timeout 98123
table schema value module port pool response handler 17057
token port timeout trace retry role token report window 9389
channel rollback patch counter module retry request server 35655
table stream level access user port metric socket rollback 50254
batch patch channel host queue commit report audit batch interval 3943
access client value error query socket debug request counter error service handler token level 39653
batch retry buffer socket schema 16688
table report batch schema 81637
counter socket session window user table level request request metric batch timeout report 90290
timeout record session error error trace pool batch counter commit rollback thread timeout access 74087
queue update batch interval access service rollback interval schema debug 83391
channel metric patch token host config module user table socket server warning session index 33883
query gauge response cache buffer server queue 14341
table service response pool access gauge au