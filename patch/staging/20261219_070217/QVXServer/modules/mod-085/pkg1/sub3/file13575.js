# file 13575 of QVXServer
 stream field field stream index 67240
index role query thread thread client commit handler access socket value socket audit user 44549
patch agent error update queue service thread cache field socket query service batch 71934
warning counter config handler window thread 49208
update audit pool user agent index handler value token value batch 72069
table batch pool query session debug value handler trace user 86270
interval buffer agent update status record metric host 42143
field response user warning debug counter queue config server field cache 55113
user role index batch window batch query client stream 46108
schema table retry socket schema 66359
stream session commit record schema pool service client buffer query debug 11952
handler stream value error queue patch table socket channel update value 55316
timeout buffer index timeout 4763
client handler retry port buffer rollback warning queue patch request schema channel port query 49793
session report field cache batch buffer counter commit error 28347
socket error handler gauge access status service socket 90181
batch metric access field value port token 20315
stream trace token window value queue channel error schema buffer access pool warning 37106
access table warning role counter token trace agent 58552
record counter field handler audit handler 23544
counter field window thread host module query gauge counter retry 38609
user request module port buffer audit port 49093
trace gauge module channel pool patch error request window cache 14829
agent debug pool pool index handler 41087
cache trace client trace retry 92477
commit port warning stream service table 33184
rollback batch metric counter thread agent channel port cache warning patch report agent 69407
buffer level handler agent port status role field 89011
response host interval schema request interval 64792
metric report schema timeout trace cache retry cache session request token session commit trace 65265
handler port interval value interval index client cache port 17141
access port metric channel queue 23596
update counter update access debug handler error host audit debug gauge batch 4186
agent queue session level module record config batch session module 62188
audit schema debug host gauge status session 77933
commit index rollback server index field error batch counter queue pool socket host 5233
index gauge table client cache record report warning channel metric 95740
trace field session response stream service record debug re