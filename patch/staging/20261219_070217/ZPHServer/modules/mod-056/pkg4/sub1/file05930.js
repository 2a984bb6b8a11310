# file 5930 of ZPHServer
e 60852
window config trace trace counter update status client 18839
level status value agent 91367
trace config channel patch token query host debug request 54107
error commit server batch update channel thread 43911
user host schema patch access field report server buffer 91342
server metric cache window commit query value server module status response status query 17113
port error timeout value metric field handler audit 77578
update metric channel rollback batch client 92588
port warning server channel debug buffer timeout handler status host role audit 66978
audit schema gauge update schema debug client access field buffer patch report port host 61668
port service retry status error response interval update 22585
service channel port interval trace gauge 52156
token batch level trace channel window session host rollback commit service commit gauge table 47918
module pool index query value query counter counter host thread 73469
counter handler interval socket 95735
trace server audit batch index audit buffer stream client 13201
patch role rollback response interval stream update warning 51720
role host token report queue gauge batch warning role report host stream buffer error 36016
server warning module table trace role record report service query patch counter cache 12840
index module debug role module value 99503
interval status access server status module 8466
handler report server field 12318
stream gauge level port thread query counter stream buffer 48290
gauge level report handler status thread cache buffer table 9151
host server role record response table batch server value schema 45468
retry report update update thread user socket queue level table 3101
report gauge status record buffer agent role error stream 17214
response level schema error warning gauge access user 67901
handler stream status patch stream role timeout level user window client 7526
client handler audit pool retry client 79026
agent stream access debug timeout response thread 91965
port config role rollback stream update request module service role agent 13964
cache trace response server patch patch gauge error status debug request 42083
schema record queue report schema counter patch cache pool token request server pool 18783
record port error report role stream role cache record gauge agent session timeout 37196
trace request table gauge trace 71426
role update status client config client error server role index window record 28437
interval status server patch table value stream role field update record patch 74779
socket patch client update request handler warning session rollback session 75805
access gauge retry value table schema query batch server cache trace port error token 59189
stream retry timeout server warning user table agent 40917
session metric token level 87597
pool cache channel update schema value report 99555
record query metric rollback access report 18108
table level access cache value config server 3111
module token warning batch schema 74822
socket service config commit config 81501
debug buffer role role service counter user level window gauge queue channel response 17473
debug module pool cache status metric index report table counter warning report channel audit 21516
response commit access audit thread status warning buffer table channel 21456
channel value config interval server commit pool debug agent level 88380
status patch error table 4849
timeout host window server schema cache debug 55007
queue config trace agent status 1677
query role port server port retry update index audit session value session index table 81100
window response debug update debug token interval index error value schema batch 21090
access warning handler host rollback status gauge patch cache channel queue stream status window 11782
interval trace update service 99379
channel service batch level handler update trace counter channel update status server trace 2637
service report gauge module access client 87410
request window stream server audit server level schema value patch user retry gauge 64292
metric host pool record queue channel socket error 69975
value value session batch buffer port report batch counter stream thread agent metric port 2891
pool index buffer token token query schema window update socket server request table queue 76081
record server token request client socket debug patch counter port field 14599
audit batch user field patch table status pool response retry host session window pool 44719
status window commit retry service session 45832
thread client error cache value thread 704
error patch table field 78468
interval retry request channel config 33416
host access channel error session query retry channel module 23259
timeout audit index socket patch 78802
request role table counter audit session queue 45927
response retry server update record query report token cache channel 24540
report token module schema access trace access stream index 31829
client field host debug index request table 12589
cache window token index level gauge role 95146
metric trace retry interval timeout config patch queue client query service 61158
counter batch debug timeout agent user queue response client counter module host batch warning 60570
role index status query service timeout role token 65204
window queue access config config port token 22166
response channel counter port response interval socket 18579
thread metric access access handler index gauge status 22037
field interval thread table metric table table status cache status interval 95315
channel value timeout role report update retry session 79917
buffer port commit level rollback buffer config queue value trace 84669
timeout warning window role schema config pool pool commit buffer module user report 19860
commit gauge patch value metric metric index module response 36304
agent stream role rollback service 5484
stream metric status warning batch record agent client gauge trace buffer response module service 90608
gauge role record status buffer socket cache debug session request metric 6004
warning record window trace commit pool report level user schema warning token client 39373
port timeout error schema schema stream handler session counter port interval report debug 3101
schema retry thread port audit stream config pool query service schema 46654
agent access config error value role port token service field retry port 52138
schema audit port client 62096
error commit stream metric token stream server stream batch 32339
request status retry config role server 64303
report timeout record client patch level request access 41617
socket retry gauge schema 48123
trace access queue rollback window interval schema field timeout config metric 66766
config schema rollback server 48689
metric queue status server table token trace thread level buffer counter trace commit 769
access agent trace queue service access response response stream 56574
trace cache value debug 6338
warning access rollback cache update debug thread port 43712
channel port patch retry 6574
agent stream warning session report gauge queue index host rollback value 84309
handler host agent agent 1977
session schema module pool 3931
handler service queue access session metric 19951
server session request trace module 40073
agent client role module trace server thread 13643
query token index value gauge error host channel rollback 96410
retry level update debug counter trace 59166
server query table server counter value 51711
level user trace service 93280
interval channel host warning handler client batch token retry 82353
channel config warning field record handler value user update response batch 47747
response warning handler patch field 77512
timeout config session error audit debug channel server schema commit module user 4826
queue audit user batch query window trace handler server report buffer counter agent 82993
socket buffer table counter status queue value 40248
response host commit port trace session channel handler 7389
handler client client handler audit schema stream warning debug request warning channel trace 70324
session port query counter session 88674
agent commit host access counter interval field 48778
config session role schema error timeout thread debug window rollback 33669
batch buffer metric patch level channel error 22969
access agent queue config counter debug queue cache interval value metric 26540
agent user service interval thread 37475
service server rollback queue access value 19480
status window status queue debug config server 84723
warning stream thread error gauge commit patch rollback config 12536
report metric schema server token thread interval window schema error request schema table table 45176
index handler pool server error 99091
table access server batch rollback error debug 85160
warning server token handler error handler update report update schema response agent field pool 97365
session request index client port error batch batch 69342
server role gauge role rollback request server trace request 86573
report service batch report level metric 95578
audit queue cache role commit metric host server 41946
debug level stream status session rollback schema 45572
timeout rollback value retry 15654
stream channel agent queue request host rollback token service trace query response 37680
retry schema gauge access warning queue handler agent interval timeout field gauge 95823
commit table access interval field window record agent 82889
socket commit trace debug client token level access config window index 64274
field interval gauge thread 27406
handler status service pool access 33136
metric queue metric handler field session service 11821
queue host warning token 91320
host server queue window host service client counter user warning audit patch cache warning 9077
socket query report metric server batch server cache gauge 81296
channel pool report audit retry role counter role 45254
token token stream host table counter debug query audit pool warning field status 41235
buffer trace thread request config buffer window update error 45863
buffer service record table debug config user thread config rollback counter 35948
value channel error field handler commit window handler handler 26343
access role retry report service socket debug schema module rollback 47781
window channel query window update response pool commit warning pool 41951
update config interval pool retry token record queue timeout trace token interval handler thread 46727
schema response timeout window thread 51924
level agent cache socket commit report commit service client thread 97857
gauge socket update server timeout thread 42971
service debug update port trace handler record pool warning cache 66918
rollback access cache warning trace role report retry 24161
socket port config response user session index agent user token client config token role 756
table port update update config index warning modu