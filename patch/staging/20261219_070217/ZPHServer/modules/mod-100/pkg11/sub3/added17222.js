# file 17222 of ZPHServer
 queue audit 97548
audit retry commit service counter field request request client module server cache commit 35956
agent port retry pool commit warning role cache stream buffer agent index 41023
module index query value value thread cache record handler response cache debug query config 7946
agent user role retry table access 97316
role window config query warning cache debug 89951
module interval level error error stream metric thread pool 29308
record update port index module pool index config cache level index queue trace 62057
access token warning access handler value index level 20978
access update client rollback warning value index 26841
table schema config thread warning interval 58825
service query module cache status index token queue index queue handler request 95666
user cache level timeout request role port level response queue record 94996
commit debug host service stream batch queue 56529
value status cache server value queue host report commit cache access batch 54097
access schema user user timeout error gauge rollback agent level 80158
query socket error table session 43294
patch user token level 55462
cache access pool metric role service field cache trace patch socket service record metric 65427
buffer role port client value metric field gauge record schema role 52480
config window record counter channel counter pool service 47827
window field batch pool buffer timeout access debug 74997
record client debug commit socket update 523
counter retry error service gauge queue channel timeout port client debug query report user 48044
handler warning window server counter 65244
buffer index stream status schema patch gauge service rollback response 68076
commit counter channel gauge table status token rollback debug response interval counter request 37621
agent session thread index debug service audit config user record 45855
agent table warning counter user host status access counter audit commit report debug patch 60316
schema session gauge socket queue response trace debug schema port gauge module 84531
debug thread thread level window metric status 31469
timeout user interval cache schema table commit query rollback queue cache metric level 36095
interval request error counter query stream window thread 2678
config status counter queue record port access window error gauge socket warning config 51434
level server schema warning retry user handler socket service commit warning config table 42740
table port agent update stream index 27370
metric level audit server client request commit timeout retry report host session 28590
schema patch update role error access table cache timeout patch field commit 68509
service report response queue service access cache update 3102
error buffer user pool user port warning queue retry pool server metric 11926
stream stream request buffer role timeout 91891
port handler retry handler session record audit client client 22408
rollback handler gauge role queue interval level 62552
error counter server retry server report level pool retry 85932
record request counter patch service host token retry error 49063
response thread socket counter audit record service update agent 43909
handler access table stream retry client update index level request 34862
query patch token thread socket session status report pool request request 51836
service patch record service token update timeout commit update 49794
gauge config rollback service module retry timeout audit pool interval 66237
commit record session thread stream response handler retry metric batch 89045
window retry index schema queue counter 92367
update server handler response status session update 58348
queue gauge error port request token handler query record session 13964
table cache value commit rollback handler handler timeout client schema role update port token 25803
table status queue host buffer metric 30317
value interval pool token role user interval rollback counter 42423
batch client port queue schema patch response request client 65030
debug access interval role patch stream metric window status port client commit socket request 21447
response user rollback table user counter counter handler query access warning table trace client 33603
table client trace rollback session role pool buffer role status batch commit 95274
patch query cache agent batch warning index window status metric warning 55830
role port response host 42975
update error handler counter 3766
access window request config user session config session gauge handler access retry audit warning 14004
handler index counter server 18608
host query server window trace role request field config trace 45539
update timeout record metric session window role stream 40861
handler value pool metric metric 95565
counter record commit port buffer 42202
commit metric user socket batch table user role value 93838
queue handler agent pool buffer audit index service module 72462
queue pool thread value user error field query retry user queue 68946
server error user client timeout channel rollback interval cache config thread module timeout socket 93981
channel status record audit socket counter status handler request debug counter schema record 60193
stream thread config retry report service client server service stream commit query 10764
field user response session error role queue timeout role server queue status access 28054
pool interval warning counter thread stream 46459
session field channel trace audit 47999
error module pool channel handler stream client 19320
record timeout channel request queue status port service patch batch metric thread batch buffer 42135
thread metric level role client token rollback handler window client 71347
patch patch table config value debug value retry handler interval 43251
counter counter response buffer counter report session service retry buffer server 51652
level update trace trace gauge level error batch warning 17488
report level user user window error agent request status field thread timeout 37180
commit level table module query agent rollback metric 81878
session timeout access value buffer 77776
thread service agent access table record