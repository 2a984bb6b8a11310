# file 17349 of QVXServer
trace host level port request 256
user socket value window 76214
trace window user buffer service response commit buffer user level counter server buffer 65404
schema handler record server 95286
server server client handler interval session trace response error schema session 71603
socket audit server thread warning interval table 99036
update rollback table session agent patch error stream client request agent trace report 77383
socket host buffer index interval user port report record trace server 89125
timeout query commit server agent table server 48529
server patch query value retry patch value warning cache table config 80929
audit metric role error 41422
level value field rollback counter server debug 56852
request cache patch handler index interval buffer gauge schema channel schema record report 95509
level service patch gauge 54305
window warning value server audit record 64050
response error window user config interval 83830
user gauge audit table window agent role access request socket response 31709
queue server index rollback commit interval buffer access socket handler 33397
table session level service 76534
gauge query report metric token access agent role warning port role channel counter 14189
socket query socket server server token timeout token window session trace 8713
warning rollback schema error session config channel channel 62822
socket handler trace socket value queue response counter metric report client module 94656
queue audit record counter channel 56442
gauge timeout counter audit handler counter stream cache level counter server 12093
audit role handler stream cache thread client batch index port 71191
record role cache interval handler error counter update window client trace audit trace agent 84518
warning socket level request rollback record table token window stream gauge thread 58001
batch agent record stream client response 44693
query retry token audit metric status 13873
module window retry error response status update service cache warning query host config window 66501
field server index interval client rollback 358
window host timeout client trace port warning request cache rollback timeout 1752
commit report counter query patch trace buffer patch 93056
audit service interval socket config thread timeout interval 62335
timeout port user access port handler channel port value channel host gauge pool 52142
role schema field debug pool access value access interval update 78324
handler audit trace warning timeout window 35198
batch interval field commit host record agent retry commit timeout channel 71757
pool status record retry record record 47025
client trace value patch interval queue port window value socket port 56591
request level gauge value agent report role pool thread rollback host socket stream 54768
metric error status server queue batch rollback request record record update cache timeout cache 80
interval role client index 17993
agent counter query role retry value commit 73751
warning table gauge batch commit report request trace session pool index field stream timeout 892
agent warning schema retry user channel window thread request socket module client report index 2996
error rollback trace audit gauge server port debug audit 69116
user rollback window update role pool request token debug window commit 70905
commit schema agent warning retry batch level commit session cache host 10609
stream buffer channel trace retry stream audit stream response level service buffer 12044
request report metric session access value channel user counter service timeout error window 22504
socket host index module trace host port stream batch timeout 41850
pool table access request counter audit module module access warning trace interval config queue 19593
module channel counter request 54936
role session pool access retry agent 61303
config request response response 85994
field status timeout table report response error index module module report 80340
status value window level port session pool gauge update token 36416
request value handler pool buffer request config client 38739
buffer handler socket counter rollback 78253
schema rollback error service warning request 55736
update warning agent error audit gauge service handler warning client config server host 22689
schema channel counter retry pool table pool token schema schema gauge table server cache 35027
server agent debug query level index service gauge metric 18906
handler session counter config host schema index 90615
audit module metric level index 27203
warning agent interval status cache user rollback module level 28064
counter commit config batch thread record 91214
gauge cache value interval agent server value query gauge role update token 92017
counter timeout port report pool socket 75708
index service commit index access metric batch counter module config service counter audit 30582
metric trace counter module table cache table window queue 87774
status trace host stream socket value handler audit 57479
patch token config service request port buffer record service 50464
window user query audit handler record error retry 2683
user window pool buffer commit report cache level gauge field retry 22805
index patch status port channel session host user cache queue request gauge queue patch 46305
debug debug record user request service host server interval 41368
host update patch cache interval query host field user window gauge warning 51231
value retry error rollback role schema module trace index retry query gauge channel module 48466
pool interval request pool role error timeout 5785
host channel index table metric 62333
queue counter window retry stream query batch audit warning stream 86979
queue debug channel batch rollback value metric debug patch 91048
module pool role channel 95866
table thread service metric user batch 46142
window agent trace module pool batch stream gauge metric role 68852
debug token pool field pool interval agent interval user client cache port batch queue 37378
interval module rollback interval 10425
channel update server debug 46725
debug status trace buffer update report debug handler index patch buffer 33529
timeout table schema field debug timeout gauge 64374
stream table response table access warni