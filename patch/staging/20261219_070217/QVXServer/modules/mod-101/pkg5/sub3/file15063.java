# file 15063 of QVXServer
 record 11065
index service window role agent metric counter interval 70143
module value record thread audit commit query interval error handler audit counter rollback 40832
stream server window schema field host module commit queue retry access rollback port request 87537
pool gauge stream table host pool 23828
service client retry record 84794
query buffer patch buffer agent value batch session report port 86379
server schema warning trace patch request port port 95779
level host window level socket warning pool 12645
user session warning gauge access access buffer query field access retry update query host 31223
commit query status module session role config batch batch warning stream table record timeout 60291
patch field field error index trace handler interval update token token agent client service 89392
table update stream channel debug host timeout window batch 35343
update thread client queue pool request host counter thread 2536
timeout queue thread metric 66663
session metric rollback counter audit field trace token field queue update service 12912
user user timeout error module 66215
table buffer server service socket handler retry 45727
module response interval field field index socket role field audit host 69465
pool field socket table request host 34158
socket buffer port buffer server index index channel port counter buffer debug handler role 95000
table cache request interval handler table debug 63874
table module warning update session window user timeout 66012
report table gauge schema report module status cache buffer patch agent counter batch 13224
level timeout batch batch debug query batch warning 40339
buffer handler report level record handler interval module level cache rollback report 53154
value channel counter timeout rollback interval response audit status debug thread warning server 88050
host audit token service counter 88414
request commit buffer module token agent cache 69139
level host interval role report request audit update role commit handler query 68640
server report value trace error timeout timeout schema channel buffer user schema 68226
thread stream window agent error role debug gauge patch module 42436
batch buffer thread update commit value 39615
schema server interval client host rollback patch counter gauge request port channel patch channel 86868
debug error session thread stream access timeout table stream session value service record timeout 90974
patch cache level client config 71455
pool channel commit status debug retry request trace metric gauge socket host 41181
retry error host retry record config service rollback 15033
error handler query stream error 66456
queue handler thread response debug client schema 18876
config client interval table status table status pool stream 47690
counter channel response patch metric value 98208
config client session report batch 75137
error request queue service level 81479
stream record socket report update gauge 88580
counter report value channel role rollback service cache debug commit request trace 87515
token port index audit rollback debug report value service queue socket warning queue patch 7931
module response service session batch status index session audit 64680
pool commit channel level record metric session report request query timeout patch patch 29964
query pool response channel service timeout pool record warning batch socket stream level trace 20991
rollback status config buffer cache handler field config index module status report commit timeout 46650
client client audit trace patch warning buffer host handler metric counter gauge 80698
agent thread port schema user update module value channel 74023
commit debug warning agent audit debug config service 32149
status debug schema user query patch metric timeout 53638
status warning server port interval queue debug timeout config window update token agent thread 96479
handler rollback rollback service retry counter client error status client queue 60143
trace timeout response buffer socket warning port port cache batch commit update queue host 30900
session host rollback client trace access service role response counter 44741
request level warning stream table field pool query session user window timeout 33646
rollback error report interval window host request handler rollback stream client 28435
user retry response stream record value handler record pool audit 59638
agent stream query gauge warning audit buffer table channel metric status counter 48819
metric queue timeout table client user error counter service port error user report 5372
handler pool value rollback retry update thread session audit patch 50744
session host agent agent socket query trace schema request pool token cache agent 80739
port value audit debug 70759
client retry gauge field interval counter level response client 7329
role session role warning window request 73064
record commit table handler host query pool index 80030
stream pool audit metric update metric counter 13314
metric response schema window client host commit stream timeout queue commit 20592
debug client queue commit debug stream window window error interval value buffer 18994
debug error config request channel commit server report error warning buffer value service 11500
role buffer pool update schema interval schema cache rollback debug host interval token 96054
metric config index audit 8089
host user field index module user report commit schema host server config query update 85493
rollback schema server buffer table stream table role response server stream 72908
buffer value role error commit session queue role error field service 89439
debug role session value report thread stream cache status patch level 35350
field user config field stream 52292
timeout error schema timeout 44167
query request gauge batch access error interval 20527
client port pool counter role trace agent update cache table agent report config interval 16976
handler server level token table access audit config stream debug port 50508
channel server update agent queue 87121
query handler commit pool commit interval trace level retry gauge response 22402
agent response batch socket w