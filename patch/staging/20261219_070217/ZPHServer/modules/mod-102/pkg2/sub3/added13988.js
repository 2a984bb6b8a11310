# file 13988 of ZPHServer
ort index thread buffer rollback 54498
error trace request metric metric patch 87632
error module query trace 6933
patch socket schema schema debug level table value buffer user stream buffer 46690
socket commit update server token warning field thread 58104
handler window thread table level counter server schema level 53207
role retry batch update batch patch handler query error window 1273
query host update update host gauge error audit timeout request report window stream patch 77799
queue socket trace timeout report pool warning cache debug service service 55581
buffer port counter user module warning interval session session handler update agent 46022
token record retry update session schema warning status debug retry stream pool level 11770
commit timeout field token debug batch rollback 89231
error rollback port warning role session cache query 73049
service service warning access schema level schema host timeout status window value server stream 78536
response value debug access status query rollback field 37959
level counter channel service buffer 13822
window status response response index 69199
port commit buffer channel access error buffer host buffer client error patch 40080
service counter channel service cache timeout gauge request gauge status 51433
audit request server patch retry buffer 82339
token field service schema counter level module pool thread module service report response request 96694
access audit server token module trace gauge field 96876
metric commit level update update value host response request record status level 11009
warning pool table debug batch buffer index index schema 6734
update query thread client buffer access counter 9149
agent server module value commit user buffer 64909
window report batch patch 45681
socket warning patch role socket rollback agent window service schema request 24035
socket retry report schema window status debug patch index counter 26166
pool stream index port pool 58037
channel role metric trace error status session level 55261
patch trace schema index table role 91977
report error commit user 85950
report request metric client handler buffer config config status 34510
user token buffer thread counter queue 49538
interval response warning socket status commit role index channel server service audit trace 87118
rollback server retry counter role port report service session queue field 13013
rollback client agent retry server buffer host client retry table handler 58637
config token response socket token access rollback interval server table patch retry 6283
module channel query handler table record report trace 67351
table pool pool counter trace client retry counter thread counter 86210
queue thread agent batch trace patch query retry handler retry 76219
response table trace pool server thread audit 80454
retry cache patch request retry agent user service 29337
stream agent client table response interval rollback audit 68098
session counter server agent pool thread batch 95524
interval queue report channel trace trace pool access token 81999
user stream config buffer audit thread access schema client query port error table 97662
client audit interval stream patch metric batch stream 24528
batch server request request 40588
level warning request session role channel audit 62172
status record server thread interval handler trace patch error module query patch counter 22700
host timeout audit channel access counter retry patch port field pool token error agent 84445
channel trace user warning buffer batch handler timeout timeout handler timeout 26434
value user channel module warning 63573
timeout query level index audit cache rollback table client value 30762
stream queue timeout cache timeout level window table socket window service window 38815
channel user host patch field response update status role 72872
report port table pool 15371
warning handler access service retry rollback session commit response module 24172
socket response report interval 2553
update role response retry debug query query config access 59083
debug buffer debug role agent channel module 17299
host commit session config cache schema stream response server token socket service client 1641
counter host patch value token counter 95713
timeout handler report update field request status audit trace module query cache update 91278
session queue queue channel 95095
trace role role cache config schema host token 27308
level buffer error error commit 72197
level query table server service record schema client server update user 39573
service socket module rollback interval token socket rollback client stream service 56795
level host update stream response token 41046
audit session gauge port handler retry 72003
session server interval level patch 94243
cache metric stream table debug token 56396
client gauge rollback debug config host update warning debug batch commit record host 50756
record handler retry counter client pool 78993
port timeout index report warning cache request 40127
retry response field role session socket 36881
record retry cache record field commit service stream retry 52365
response debug host field commit audit audit cache query index handler query host user 57928
thread session batch module socket interval timeout request query client cache level 37815
warning gauge port agent socket report report module index patch 79815
rollback index pool access handler agent index client commit commit query table queue report 16035
window trace error token warning metric warning counter config pool index error 49952
update metric handler field token interval token module thread level field field thread 76252
response host channel batch patch metri