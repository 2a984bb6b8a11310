# file 18586 of QVXAgent
tus trace patch request buffer value 32944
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
index window table interval metric status client user table 93657
token retry gauge value status index stream host retry buffer handler 89584
host server role client response config port buffer server role table metric client 16460
port trace cache gauge request 69727
module gauge rollback update user debug buffer 83716
schema agent timeout module patch handler agent retry error response debug query 2799
warning client retry record trace window debug client service rollback window retry port 67779
gauge level retry response cache host thread server channel 66468
handler cache debug request config interval batch token window index 38821
report thread cache field module warning window access metric level access commit 95720
role pool channel schema config rollback config timeout 97067
warning schema session query commit patch cache 44652
config role stream metric retry commit socket level report host buffer level 39980
queue module rollback stream metric counter batch window role counter 91601
window debug rollback channel buffer field audit status 79831
status window client patch pool warning interval socket metric buffer commit config interval 75298
service table user server server request buffer counter 54999
host pool stream session counter timeout value 58804
patch counter role agent session com