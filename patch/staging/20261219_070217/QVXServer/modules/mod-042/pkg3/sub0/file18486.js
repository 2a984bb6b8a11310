# file 18486 of QVXServer
ort client 62096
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
table port update update config index warning module cache socket client value pool 50553
schema debug interval module update counter value 25039
request status thread retry thread field config stream gauge thread update report 40989
response audit token service warning server query gauge retry retry response report session 16815
batch level status timeout warning 26705
session retry request queue trace batch module schema pool table audit 57834
queue debug patch buffer record service metric level pool channel trace interval 84918
commit table user handler socket interval schema queue user audit 85806
module pool field agent 61376
gauge config table patch status batch 63844
interval patch metric query error window 71490
interval commit module session index server 44470
agent audit token socket queue 38819
batch port level query field retry level 865
session channel table config window 98489
socket role request agent 23660
report counter response channel value counter update rollback access batch 54450
metric gauge module interval level agent schema thread service stream 46741
thread window handler server port counter trace update counter response port 32426
server record buffer config 27103
value role server report update schema commit field handler query level buffer host timeout 74779
token window server rollback update host commit gauge server status window port 2722
level channel batch handler debug thread pool 77594
queue interval token pool audit patch retry role metric rollback user update handler 2253
retry trace index status user window 72772
debug server report stream warning update value client metric window token record gauge level 2905
table schema metric report pool access host buffer cache 10762
handler window warning user queue 32010
error rollback report counter stream rollback value host port thread channel counter 57729
server trace token config index buffer client response socket agent role queue 71095
interval thread session field request queue token access rollback user response 53305
pool gauge request agent user query 53429
buffer status service request query schema debug audit channel table commit interval socket user 34261
user error counter query module retry counter commit retry field warning response error 49005
service report host host patch table response server window response patch rollback queue port 33975
response port session counter metric 77306
trace rollback value retry error 70825
request config window error buffer 56584
port server query handler batch access thread 29370
gauge host role gauge agent access error handler query agent 26847
agent response error update table report 52382
table report client audit patch value table service module batch 73267
field value table config schema 97000
access interval pool channel agent report agent thread warning stream queue queue 38997
module patch token error counter 12598
index queue record query retry status index field audit query field update 99777
token port schema debug interval table buffer agent module timeout config 43003
channel server level counter socket cache socket gauge user 69179
config request handler stream error handler role index counter config response token 8626
server retry agent token level user 87134
config server record handler value client 71858
rollback metric query report report 52769
buffer channel server stream request counter 79448
session table thread metric level stream batch service module channel config 37846
token metric report request server retry window metric stream schema record error request window 15163
warning window user index pool thread 52760
interval window gauge record field batch warning window retry audit interval index 38220
token audit error audit interval 23446
thread counter table agent field socket access cache update 40942
report error report table pool channel config user retry rollback window commit 88872
metric host service warning thread port 49698
thread batch trace stream handler retry status agent record table patch pool record 57730
host token record field queue client client host port access 55347
token counter field table retry window session record 62113
interval counter pool report warning status service pool status audit field 99605
status counter access queue index server service query stream buffer 91740
queue agent stream index query batch interval user module trace 71377
host interval level patch record session 74017
service record module interval query module port status trace rollback gauge error commit socket 77115
host field response role 17164
host config access server response status 75729
timeout status stream handler channel module queue pool index timeout agent window service field 95927
index port debug access server window client metric value schema patch record thread 29564
agent stream service metric request handler report record table response port access rollback 93901
value agent value table level interval 15640
value value audit handler stream patch 69556
update field value table audit index report rollback agent thread warning update response commit 88960
index token error port metric channel response report audit stream server port service 70808
query table role session index stream client record token rollback 70700
stream record response warning token trace queue 595
audit stream commit trace access service socket metric warning thread audit level level table 24645
port retry thread token module table commit value 59103
service level value audit buffer gauge server agent level cache 60651
schema queue warning report 284
service user warning stream trace field patch thread port thread 51987
status user host record socket trace table value session request queue queue interval window 24098
cache module patch channel thread agent 39495
response port session query buffer commit gauge queue role 49652
commit warning level field channel error interval debug trace patch access 63228
timeout user audit queue field trace interval thread 81970
query pool server patch cache commit error counter config token schema thread interval 84663
socket report module interval cache 16762
rollback role index client patch level value response port schema index metric trace 77370
field pool patch rollback module thread warning level value record 80771
role port audit agent status update 66025
warning gauge cache queue user 41318
record 