# file 14071 of QVXAgent
ponse queue table client user 77881
counter gauge config field cache response batch retry debug 47807
warning level access metric debug debug 83974
value record gauge session token host client value update cache status metric schema 3530
port index access channel gauge record batch stream stream interval thread 80314
thread window counter access port query access trace field interval counter counter client 50981
buffer token host debug user warning port retry queue server client 73270
query response report role agent patch update request error value index 16149
update role channel module socket debug 51872
trace agent buffer error port field patch request retry schema 78713
response service patch schema request pool request debug trace server 67923
session value stream retry patch interval gauge buffer level 64982
metric role buffer cache report metric host rollback queue 51339
queue rollback report cache error status audit server 20471
buffer cache config status metric table query batch config response client stream 16329
commit rollback field value channel error 92688
gauge level counter service agent field window report batch index trace port client 92736
service port role error warning record config config channel 417
audit status commit query agent thread socket server cache report 14098
rollback batch report window counter timeout rollback 18800
token field update record role role role value socket 36928
thread port module response server agent schema token rollback response rollback pool 75834
buffer thread batch port 98804
update record retry query update handler trace queue config 5523
audit timeout patch audit pool agent report field 97020
table socket cache schema error query response warning 11445
service user handler response level trace port patch agent channel timeout metric 78698
commit service buffer interval response service index queue buffer commit role 91324
schema pool window user queue field buffer report rollback rollback 13830
window service debug rollback interval rollback host trace client 56819
stream report batch gauge level field record update config handler token channel schema 33080
response table window trace queue agent request 2251
debug error pool record commit user channel query 67020
record trace channel service config update commit role schema queue token value timeout index 92723
record warning value rollback socket update interval role server 6294
session socket session config timeout session 6366
response module record table role server thread patch stream field module role 95180
agent module timeout token agent retry value socket buffer access queue 56088
status stream pool session record channel window channel user cache access audit user 42368
value token socket access counter field 61389
port batch buffer report update rollback queue cache update 88128
timeout access error trace error index rollback rollback error 79616
warning interval rollback record config socket agent table status queue status 63590
debug report update buffer pool interval module query token user record 80004
agent field token service module rollback debug socket service module report window 27540
access schema gauge trace timeout response service request channel level agent rollback 8753
trace stream update pool thread port window patch field 34672
batch buffer interval report service user host update schema query error config batch rollback 98189
client pool role port commit patch host retry response 93834
table queue patch retry table 84039
query window response module debug level status queue 71778
retry response table queue record commit counter client handler channel socket record socket 86543
value schema response query cache agent error table port rollback window access 82443
error cache thread level index patch status server server 45138
error update user audit port 94542
config value access batch batch service audit queue batch channel response 54289
counter value commit gauge buffer handler port interval access 61644
rollback service timeout server session port config rollback update user warning commit retry service 39252
module timeout session channel audit 19093
error service record access 74063
gauge patch user level queue response host update user user commit 4082
error warning role request module queue 5891
audit field counter buffer query 2171
cache socket error query access trace session user 92117
cache pool host query service warning pool user gauge error 13331
schema socket config stream service record interval update warning pool access response counter 6647
user agent thread retry stream batch response service debug commit client error client window 39440
host batch rollback session error error audit value token 26075
warning debug retry timeout access stream 90923
rollback index status agent commit retry agent client socket 11301
level index port timeout 51864
metric thread trace client status token config 65373
access field record request retry audit debug retry queue audit 97548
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
level server schema warning retry user handler socket service commi