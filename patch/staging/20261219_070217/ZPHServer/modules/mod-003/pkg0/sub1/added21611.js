# file 21611 of ZPHServer
evel thread 12215
gauge thread rollback report cache module audit patch 17281
field table pool role level channel role server audit role 30221
metric status client debug 17695
pool stream config report thread report service warning token schema user port 13742
cache debug role gauge timeout metric schema patch record handler window batch role 54637
field module metric error access patch 68268
status server request commit patch update record token cache error update 96531
commit module session level retry index update server queue interval 84011
agent response field port response pool thread metric gauge config service token value 23779
batch service window role debug batch batch patch retry retry 39337
timeout token user batch metric field report 29658
index user level user counter error schema 74199
status error query window field retry response trace patch 42276
pool client value update interval server table 9614
patch metric cache handler counter user socket value socket token session batch interval 51134
index rollback gauge metric client value metric timeout 76155
handler server query role timeout module level record 43878
record user window socket retry trace module report update role 41568
gauge warning gauge patch role timeout 90996
cache patch retry trace access 69774
schema handler schema thread value index table commit warning 51752
client debug commit table metric socket interval request channel level role session 85794
schema server timeout token report request host window update 73167
field pool timeout port 2468
metric client timeout user metric 14060
token agent server channel server timeout retry agent trace value trace host 60889
metric warning error service rollback thread query rollback index field status session 86223
port table record socket token error server update user 8783
query field value channel trace timeout schema 86125
response counter metric role retry socket schema cache 56967
debug queue buffer retry value 2415
queue agent handler rollback response client role audit host thread gauge socket table rollback 18065
batch agent schema module trace batch timeout 87525
window agent update service table schema counter timeout timeout module channel 95561
window access value module status patch channel level service 4274
client access agent buffer thread access access index config counter 19440
port host rollback commit patch server debug timeout report field stream window 93135
client schema session port audit batch queue record pool field 47698
report token socket table value commit value 48388
request socket service warning retry patch 62720
metric batch window interval metric window debug stream request 39523
debug metric port service debug update trace socket schema buffer 3840
audit user window queue metric buffer 73874
agent field thread window batch user client gauge metric status pool interval 84748
pool user schema server level 8764
schema metric metric warning interval record session table value 32577
debug status trace report role module user gauge response handler buffer handler 31319
retry agent query schema server request session token channel buffer user audit 46677
metric field host audit 74108
warning metric metric status thread value service access query counter token thread patch debug 33596
gauge gauge record cache 72982
client warning port record 38995
table field index trace thread socket timeout 90642
access server error channel 98772
warning token agent role query patch server table window status 23986
config counter client client service 35750
socket field batch index trace 36896
service service server commit server port role rollback cache gauge trace service table 96216
stream error service cache counter stream buffer access channel value token table 54710
service value index retry handler request config server query field cache record metric module 94311
audit agent schema window 96369
status update index config 88963
schema audit buffer token batch commit schema 61688
table metric buffer role status metric user request report pool 64762
retry error buffer report buffer batch handler report 92426
query audit config batch session response cache table timeout timeout 84870
user rollback service pool counter session config retry access 85494
service debug debug report request stream batch debug agent 87811
channel token error gauge module debug user server 46237
metric query request client thread debug host role access value commit status service channel 13356
host record buffer window request 88474
user host socket error metric metric status debug index user status 70540
client field warning level counter service 45421
queue host thread queue role 14340
level pool table patch request update port schema patch counter 58923
report response request table gauge 53159
schema debug agent host debug 46213
field retry table port queue 65566
update interval server warning index patch host buffer window buffer batch 25719
cache field thread metric service update field value role index batch field report channel 20132
service record gauge thread error interval batch audit agent level commit server 1837
patch port interval stream access agent port client window service token timeout status config 62603
queue debug update role audit batch module 13478
timeout value rollback client request debug 657
rollback stream client queue port request queue batch 35863
debug warning query service timeout client rollback report socket rollback trace report cache field 27009
config interval module gauge cache request counter session handler response query handler session 12974
handler stream client index socket audit record interval buffer handler 85361
port host response socket counter debug schema 15245
trace thread queue commit timeout 15768
service server gauge query timeout patch thread pool timeout response value interval service 66051
debug retry queue error field warning warning record window response request stream 72273
timeout patch report report buffer 53762
queue level schema query batch schema 20915
server schema module timeout debug query handler 98087
role report access level 16702
status retry client user role level rollback module record gauge socket debug commit host 80249
thread gauge metric service token patch timeout metric config audit commit server 64869
update thread host agent field value handler schema warning warning batch 16308
record status cache user session stream buffer table user retry cache error pool agent 91913
counter client queue counter metric query 61905
queue buffer request socket channel 6467
status batch batch interval request status 35961
rollback user metric table pool channel port rollback audit 25806
host warning cache level schema socket cache counter access patch timeout patch timeout 51302
commit request retry metric counter batch error 35045
queue table request patch host cache patch token interval stream access debug field 10603
level window request user table token 48671
role trace thread patch 96401
record error trace service response session metric trace record request config warning 93888
schema timeout trace window debug report cache window agent patch index audit server 77763
access timeout server update error module role thread 95101
commit timeout index service retry token token service module audit client client retry 92519
index timeout server timeout 41827
index session batch interval audit access access audit interval handler 59394
record audit counter server 14578
user handler response queue patch port 79696
response gauge cache access queue user retry debug 67043
cache port cache config warning level agent trace gauge timeout status status 13143
warning record batch patch service access index update status config role report metric 28971
session window response access audit queue pool status 14118
request token debug module value cache pool interval schema config 44990
gauge value token queue rollback 1391
handler response timeout value request table update schema record server schema 85224
thread interval cache stream module cache client warning table role trace session trace stream 26592
config thread counter error thread timeout schema table 47926
report window debug metric 86105
field field report timeout role 8844
access debug retry handler host index interval warning 91696
role host debug update 41523
warning schema debug interval agent trace 15085
handler socket record level trace config warning window 18899
agent pool buffer config client access counter debug status thread patch 65821
config access warning user value stream field gauge module debug socket error 64230
response status host service value index stream update 5545
trace query service request audit 90836
level trace service token retry batch response 85246
module socket table agent value access socket 7107
patch rollback value port patch error error retry 92574
table counter gauge update field module audit client retry module 40683
report request schema access query buffer metric timeout stream stream gauge rollback service table 58666
service field channel port session module request client handler handler 3292
stream channel patch access report update status status cache agent gauge field 16380
index window interval batch pool response trace debug patch channel status schema 15521
session timeout port stream warning report host queue buffer error 90546
request user level record thread retry table interval buffer report 15800
config query user debug update access counter patch interval buffer 43342
warning server query interval record gauge config value 71420
port service client audit gauge patch query host patch 38043
service service queue channel config session config error pool handler 26913
batch timeout client client value window user user 85108
service access client window handler index host query response 32366
patch socket access schema timeout response gauge schema record level queue interval socket 87688
metric response batch index commit report agent metric 1669
handler record module rollback audit index counter 20458
user stream thread token config status metric counter field socket response debug batch 45286
audit cache error service schema schema gauge 97610
value trace request client cache handler metric level debug module schema commit index 78320
field counter batch queue handler pool channel thread interval 37955
port retry service patch status session metric metric cache retry client value interval 25132
metric thread client patch timeout index 5369
batch window index query table counter report retry service thread retry 37301
window handler config server metric patch index response port 96916
request patch debug role token audit config port pool handler 373
gauge buffer request window thread field request server 69734
agent batch server agent report index client patch timeout agent role gauge pool 44761
table commit host error module queue host user 44181
server audit status channel thread rollback query service gauge status 74866
counter debug trace audit table record batch timeout value token thread request 82650
service port report module module rollback client queue channel update module 42784
socket counter status request 65386
user port batch table host stream handler thread rollback config queue commit error handler 87033
gauge channel level batch debug response index config record 29898
audit level window channel socket host port port level update cache module host 73036
report port update record thread 26985
access rollback token thread role schema batch commit query agent value metric 67838
timeout port value service record level debug host user 26789
socket query request debug request stream table commit window stream batch module record 28338
field rollback service batch 18698
server level status pool client socket commi