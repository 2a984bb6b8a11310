# file 19008 of QVXServer
 trace response patch socket pool 57038
commit pool pool handler level window warning cache query trace channel 23575
window rollback user field patch module handler debug 47251
stream level pool agent agent gauge client report stream module client update 25998
config timeout role module port role record interval request query 68293
thread request schema audit socket service config status report trace 65480
handler gauge audit client 32260
buffer warning status timeout response field 38617
retry cache table port client thread metric index user handler role error record 3773
status socket socket retry audit level timeout 79275
interval counter port trace host report handler stream host token level socket field batch 88356
cache access channel error 68938
audit trace value record 37899
queue level channel host host 62059
pool handler channel table update field service module update cache table 25871
table response level schema error config record 82548
role agent window socket batch thread 5209
access record update role session pool service record report index index report 20808
queue pool client status config table agent index patch 55159
record response socket thread query role level field status stream response thread 89848
access record role record debug batch status error 98038
thread commit table config stream value pool counter server audit index metric report value 69292
role status handler query schema retry 50566
metric config rollback table agent socket index timeout query update buffer error value session 72516
query commit index buffer batch module status port 20342
record buffer user status debug socket cache server channel 97815
rollback thread trace warning channel record access socket table server service channel role 70697
buffer cache gauge request commit access handler buffer audit level port report access table 96627
schema error pool port 47129
token access metric queue token timeout error config trace gauge rollback 64500
response role socket cache 1428
window rollback host metric server response retry audit socket value pool table retry 50089
debug commit patch timeout 42656
index channel commit batch token agent rollback request client thread config 5442
token agent warning record agent status queue access value schema audit 32786
service role service token counter client module gauge user batch debug 24661
batch rollback batch config stream socket role audit queue status retry channel 48724
debug service host window debug 95644
level metric query channel 2031
debug timeout request module patch table response 16017
interval queue metric token update 50602
rollback channel debug field report service value cache audit client 11634
socket host cache commit value handler module 84242
patch metric server metric warning record status socket 33549
stream value channel report server port 21823
audit role socket report 97144
trace debug request session server service metric module status pool pool 23589
handler level config error port 67130
access warning queue handler access response error module retry query 23814
index user commit agent 56063
pool metric pool client level query buffer queue value channel gauge error request debug 63974
index role response port field patch retry 27220
module value warning socket agent record handler channel response rollback debug 88551
client warning counter retry handler table value gauge 68334
channel thread client status gauge patch rollback error host report 17962
access cache session host token channel module buffer report 81524
metric request session access queue 67081
queue interval timeout queue schema index channel server schema session channel retry interval 13815
schema level trace record role stream handler module module 68729
handler agent service schema role response query buffer interval counter counter 85743
value counter debug report metric 61662
response response status client socket config counter error status metric pool agent 93820
stream response level cache error socket service record value handler report queue port 12636
token audit token user 91002
query warning server warning cache config channel window debug 71356
error field warning buffer service retry client rollback 67551
request config user thread retry port server rollback level host 4604
field role stream interval commit 96937
cache rollback gauge pool error level rollback 51549
response rollback access cache host 93102
query level module update update 38720
access request field session client response debug access schema 88271
window user debug server update timeout update warning trace rollback session status 97899
status trace patch request buffer value 32944
table error commit service record record module interval server pool 45140
request service port retry client queue counter stream counter role patch gauge session 75899
interval service module interval 81190
rollback batch host stream channel stream host session access host retry 77098
channel server request patch host index token value level 94716
client commit query pool response 28209
thread client warning warning value timeout session error 14407
host rollback socket patch update status level queue cache warning module host 28856
interval metric report gauge patch 30487
service patch rollback batch rollback socket debug patch socket 44067
retry channel field access index error cache rollback session timeout server gauge server field 99422
metric queue server metric debug port token index report handler user value stream 89545
session trace queue rollback user counter patch table commit window 79966
error warning interval batch interval 34433
warning client response response host cache 21204
rollback error module queue user stream agent 13057
index response cache stream cache service query batch 19897
client metric warning timeout audit window port socket window 64786
report handler channel rollback config metric 58816
update update session service query pool client module warning 28626
stream server audit table gauge rollback debug channel field field 21666
user agent commit channel socket token port host commit field status error level 58145
role response commit session query retry server request 71592
retry report record audit session config debug 56743
debug token module host request access stream server value 48743
channel host buffer role warning agent report status cache role level socket 49815
audit port counter value handler 82659
module metric pool port retry counter socket interval window config service metric 13343
agent port service retry 74649
module table queue retry trace window server audit record warning window buffer update cache 44203
port schema interval config audit client service 52251
field value error agent channel 75427
retry retry report value 7603
index window table inter