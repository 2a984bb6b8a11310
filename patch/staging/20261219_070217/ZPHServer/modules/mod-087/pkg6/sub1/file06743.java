# file 6743 of ZPHServer
h server index value server socket 59387
gauge debug report cache service user thread 45960
debug role timeout stream pool thread timeout module buffer report 15395
record query error session audit rollback rollback table agent response timeout request 75288
thread socket update request debug response level gauge thread server server config query channel 34290
value window status report 70364
audit buffer error record error commit buffer socket timeout field interval trace field handler 69148
gauge report field patch table config server value 78074
pool audit module window service port metric 72107
audit session schema trace user rollback value query 18840
query commit thread response 92361
record trace response buffer record audit table query index channel session record level batch 96790
module value record warning handler stream schema service interval service report 77658
access token error module port retry response service metric error agent 5961
value agent cache retry field queue 11467
request debug status channel query buffer handler update trace warning interval audit window 86291
schema gauge schema role table handler error debug 98150
port timeout timeout role index patch 27034
audit index status user queue 14945
interval table service batch user cache timeout role token handler 71998
client stream request trace query status query queue 50835
stream config index channel 4038
timeout warning client user field query interval request warning service thread handler queue session 26253
trace status table counter role batch rollback server retry level pool counter 3515
stream schema service role warning counter gauge gauge 34163
audit batch batch agent 91350
value error buffer config port 10083
service client access patch queue module rollback pool interval 15760
client session access cache commit 15244
window update user service field 42659
config pool update status metric table index 9149
thread service value response request queue response status access audit update metric 16206
error token error access token value channel client user schema retry cache update 41462
trace debug buffer audit window table field report level retry 92194
warning socket query index role update record 474
retry server query cache commit report 33767
timeout level gauge module client retry error 14198
warning error access counter token warning queue value gauge retry token 86743
field socket record pool server debug debug status field queue 33574
gauge patch debug server channel metric metric window update stream thread host 8494
level window interval metric update report host field module timeout gauge 65645
report error access update report handler rollback 48887
buffer error response interval thread 79138
queue interval batch request debug port error client 95372
thread token status thread warning index thread metric module patch client stream config 45849
request commit retry value window index module warning 70107
table host session field access value user 2585
value counter thread request query query response value interval 65167
metric schema pool metric buffer level config interval 90409
host gauge table patch user value timeout client token queue warning 94894
port service role stream service pool token stream server 8844
pool module thread service pool level field warning 11341
value config service status 94977
query status token index thread interval thread handler stream retry warning level 71528
counter audit window update user request report table socket service role config session gauge 13454
module server value client port record debug rollback queue gauge thread user host 1042
token module index field port access status stream error retry interval retry 73810
batch server table role error agent metric query 19969
level thread counter thread metric module cache window user queue 20922
pool debug field update 58541
pool client stream report channel timeout update metric 72577
counter debug queue batch 49405
table index stream counter handler query schema response thread stream schema schema patch 90740
value index query report handler index trace trace handler token cache 84633
level status record table response counter debug 43753
timeout batch batch debug socket socket gauge error metric user retry host 24728
update thread response report request module update update 64709
audit level update module level cache socket interval error token agent retry 87653
trace warning index queue update queue trace 60037
server error socket stream port value session debug warning 5113
gauge handler server debug server client pool session batch 58994
record rollback record error module role record 37054
field channel field value token socket level client patch warning audit rollback agent status 76463
audit counter interval metric status 64209
user request service stream trace status rollback debug 55513
service agent handler counter 3218
rollback timeout thread user role commit config 9184
session warning queue value patch buffer module interval host retry interval rollback 60