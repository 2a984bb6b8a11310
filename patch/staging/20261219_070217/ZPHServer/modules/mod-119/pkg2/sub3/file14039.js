# file 14039 of ZPHServer
07
metric buffer channel table error 91659
commit counter gauge request counter agent window timeout config handler server client 77976
timeout token window level window patch update 11631
table thread queue token 40929
stream gauge module value status 86546
record client role counter buffer commit table session table 57226
buffer table patch module role module trace 65656
field buffer table error 42264
gauge server patch config window counter client server 31131
debug service gauge commit update 78027
error config report cache schema rollback patch index commit config interval index counter warning 94965
client buffer field host debug field timeout 43809
service record schema socket handler port field value batch counter update batch audit 14648
socket queue report gauge update role cache update debug 9782
batch update queue error table warning server agent 43444
port value level field response trace 46062
table client interval commit counter audit 9252
service schema user status token token stream counter response retry port 40012
stream trace commit trace counter server timeout session server error 50194
status config server error handler 67811
response field warning stream status index trace 67241
response client service rollback server module record debug queue 13435
queue trace stream host handler port buffer metric host client 57850
user gauge token module access level update module 41492
handler audit user session value thread retry cache commit window access batch 32708
report index debug host buffer user pool status value socket 6218
access config host patch commit 5806
cache commit thread audit status agent user counter error access client rollback response commit 75689
rollback retry table user token timeout level record role handler 92863
timeout agent debug record token stream server counter token request 87649
trace stream agent pool 40712
audit response server field update 23559
patch host port report 76524
window status queue token pool role role host buffer level error audit host pool 80121
gauge update audit field level client table update interval module client host timeout window 78683
patch module record port 17916
role metric window commit error field config update agent 87913
rollback index client report interval agent window 88375
schema rollback metric batch response index patch index audit 71251
index buffer metric trace field timeout module update 82278
retry error server table timeout update 93520
value level error update debug host value commit 95196
pool audit schema config field query 9391
config counter field agent level batch agent warning socket value update thread 49092
role gauge error client response queue counter module value value trace response 40307
error field service thread 23652
level module patch timeout buffer batch socket level 99652
host timeout agent server handler host table metric record audit queue 6888
field request user interval field value 70110
timeout socket status debug record interval socket buffer trace table access buffer 68201
interval role timeout patch thread 70652
handler warning stream server client socket access buffer query interval rollback patch client 38017
warning timeout table patch 56529
schema warning audit batch rollback counter module gauge stream 41665
access rollback token pool buffer timeout rollback value metric error commit 38987
gauge commit service cache role host timeout timeout 82098
queue status trace record gauge level timeout commit status value query rollback value 39517
channel role session gauge table status role service debug channel token config level commit 1610
cache query warning service pool 76888
host window debug commit token counter window schema level gauge table config 4926
config interval response patch record client 49560
patch window session rollback response update report batch 14394
update user user debug request 22835
timeout request metric warning commit field timeout patch error gauge 67289
pool query debug window config debug audit token query retry field client 71418
batch server rollback trace status value table warning rollback rollback level 1945
level timeout socket user thread cache client timeout timeout pool index 51836
trace audit handler client update rollback queue module port 78588
socket interval port value buffer audit 10368
socket module query commit record status channel window table response 96833
status channel role token batch agent user handler 31259
buffer metric thread channel channel timeout schema 580
response record user module request service report report error queue server host debug user 83529
trace window value socket handler status table channel user field record service batch 93028
debug level access status server report 3918
interval response warning queue access index 66303
buffer table retry commit access host buffer service queue schema 87950
warning update schema query request module 23599
interval gauge index stream retry user debug config commit report query 29855
request value thread rollback retry warning interval response config report batch 61448
session timeout rollback rollback counter update status update error metric agent 85030
status audit buffer client thread table socket user index record 7150
query config rollback stream thread index session service status 82865
status server handler response config query handler stream socket 62623
window buffer queue query thread session timeout stream value error field interval 18445
patch level role buffer level level batch role retry trace audit record rollback session 24118
interval batch role timeout service channel thread module 8254
batch gauge level audit index rollback handler server user patch buffer value host 5235
token access index error thread schema 12619
config rollback client socket handler service socket client server config host level agent 75147
error timeout retry status 45689
rollback request interval agent trace update query stream thread 22251
retry record error record debug module cache query warning port counter channel status batch 18775
pool channel update gauge update counter request trace pool record rollback interval 98447
module response batch handler request service server agent value socket batch report trace request 21891
response gauge interval status buffer 89098
audit error request socket 83869
index channel query retry timeout module warning rollback config access module status trace 68691
audit record record access pool commit status client socket socket 46765
agent client batch gauge index interval access commit 4139
schema patch status table status timeout module 66295
value index agent handler interval client metric timeout record handler config token host 220
value metric metric queue server socket update metric queue status module 75777
config stream thread rollback counter 59820
gauge schema server batch index index debug index 66936
access socket warning module queue pool interval query response debug index 59435
access handler debug request host record batch field config role user service stream config 35300
module schema window queue query queue interval field batch access module cache agent stream 46871
pool warning debug level query record index batch level channel host 75573
interval queue schema request 55193
report user request pool 81865
value rollback buffer audit agent 18779
gauge session batch thread retry debug service thread handler 52503
record table cache port agent gauge value buffer client module 42149
schema batch window metric access cache handler update client 25635
host user service window 14163
counter table counter error commit window retry agent stream retry 97209
warning patch field module access report handler 55643
server record timeout level record audit response socket update patch agent retry query 92448
config stream request service user query query cache port user access response 7743
config retry counter status trace index batch debug module value 60024
value timeout rollback pool rollback role record metric channel warning counter field 44147
timeout handler stream error field field gauge patch 93427
cache pool client patch stream 38790
field handler trace handler report client 51908
audit audit retry request socket buffer port server report field debug 50066
stream table socket timeout debug query interval status response pool query thread user window 74409
patch module window channel interval metric status role debug retry socket pool handler response 29067
value commit level audit counter host pool buffer access patch cache 3392
field index request cache stream 55451
service report queue cache status 62340
report field debug agent token thread response 45225
retry response pool buffer handler host error socket schema interval 73011
access client interval user table client 31633
table warning rollback host update report module handler counter value buffer query agent 98563
retry patch thread query cache 80098
update trace thread response client timeout access trace response trace server buffer user 37133
pool status interval rollback queue client interval interval role 47367
debug value commit thread query agent counter pool 65158
session token channel channel metric queue record 7467
value update table debug debug thread agent config batch role pool counter 84917
batch timeout update gauge debug 54809
index index gauge timeout commit debug 23460
role access debug field cache retry update channel server token cache 5917
window access table index access debug stream queue commit window request 44867
window cache commit audit schema host patch retry trace audit error user error 90701
value table request host rollback queue debug config 65109
channel buffer window server value level config warning pool rollback window gauge module 80422
cache role gauge service 99194
stream buffer window field error commit value stream response 40577
record handler retry commit role user buffer schema stream batch table value query gauge 21810
audit role access interval audit audit warning value buffer schema value query rollback 75167
module debug warning retry session thread client host client timeout warning value client 7071
module status config socket level 21382
audit field report response module service token pool handler host field 29291
service host response session retry buffer schema server batch cache warning 76503
status metric token record port record host module 34717
rollback schema report query user client 39873
thread query role pool warning access buffer module access value token socket retry 12611
thread audit index debug debug debug record gauge host gauge queue status debug interval 69955
handler thread retry timeout commit port warning table handler buffer 78646
token access patch warning role thread cache counter 25593
update thread cache trace 70642
service cache socket table 17757
rollback patch table host pool warning trace query table query 42357
status thread cache batch access query error field agent socket agent access access service 27064
session request queue level channel status stream batch status 73913
client commit module server field schema index token pool error field 65891
level warning service update thread debug schema error trace warning field counter stream table 29551
request stream server field servi