# file 1058 of ZPHServer
etric socket buffer batch 18303
timeout schema host host access handler window 35041
rollback handler record service trace window handler status cache session 31228
level cache index value debug batch patch index commit value channel thread 21444
warning thread schema counter queue table schema window batch query channel socket window patch 85686
query table port level gauge module metric request index 1190
batch warning token response query 8041
patch token agent access audit config table server channel 24053
buffer client cache module role channel retry socket stream commit trace user retry buffer 134
record record batch handler channel status status pool agent field retry error 53016
host cache stream batch agent index warning timeout 77459
record batch config window queue request field agent level host server 52754
update session retry interval warning report 36562
pool stream channel stream role 50949
index retry window agent response 66452
metric timeout interval session window schema value report debug role 39505
counter agent value cache counter query rollback warning status query port error batch record 27081
gauge window query warning access patch queue record token handler value handler cache 57840
report value queue access timeout field service counter 20367
query value access request access counter warning field stream warning interval stream value 46008
user debug report thread service config value queue report channel status interval 1329
queue access access error handler stream user debug rollback host gauge 10416
window commit thread value debug level counter timeout user pool status 24479
debug interval commit socket 57250
server level access token server audit warning 27483
counter patch window record gauge debug pool query host request commit port 54265
trace patch status thread record module 1260
audit table commit role service counter level channel client error warning stream retry patch 55767
metric status value retry request module channel counter buffer channel 63414
batch timeout field request metric gauge status 32113
request user request warning stream 65543
level buffer server buffer session status session warning trace patch 48586
patch trace warning warning session config host interval 19539
level status role patch level user index request record trace host table metric debug 68119
trace window schema batch thread gauge thread thread metric record timeout server 51883
interval audit port buffer role channel server socket module timeout 88112
role metric rollback timeout pool timeout counter port port channel stream 26568
record report commit patch client buffer level batch report trace field socket query 57273
retry user config window 59668
server service response value gauge 48025
client schema metric audit response query debug table error 38289
commit host cache gauge handler trace level 30295
status schema port module 30790
client commit debug rollback 58252
buffer audit thread warning config session access 18795
error rollback access warning queue module channel counter 22159
cache gauge rollback field buffer cache counter config 65316
patch config role index interval audit index warning user record record 15643
gauge port cache config token 17030
role query session port request service report 34807
client rollback pool cache thread batch audit query query retry status counter 13535
timeout module warning error 94247
role status cache channel 26126
pool update commit metric rollback debug patch response 45
error agent user thread debug audit pool batch 89293
module debug agent socket client handler response debug socket 79333
query timeout schema audit agent table table host handler gauge table status 6697
commit response patch port interval schema cache channel error cache service 67888
token rollback table commit host client record 98031
request field index level 97527
metric pool record report level agent token metric commit commit module 48877
service index error commit request handler request session schema 24631
stream debug audit retry debug debug user 63571
host metric stream counter gauge update counter report status patch patch metric server response 34335
trace session cache batch port query patch audit audit 15973
field agent warning agent rollback table rollback cache token 63023
service role audit stream debug queue user report field retry update stream 7380
host token status trace user audit table thread value module 70247
queue role report window update interval handler trace level 92921
batch module response retry queue 90609
field record error session interval window handler response patch query socket retry stream request 35381
batch field module port level warning metric user channel response field schema agent debug 72561
record queue gauge trace status 57740
host buffer timeout level token pool level service patch buffer trace pool 59304
module cache gauge buffer port patch session stream counter 87651
user handler audit counter commit interval level handler value 40061
rollback warning thread debug buffer counter access channel role access value query agent 12498
status interval thread schema channel request request token session server pool debug 35191
module status thread audit metric 74415
metric index value channel thread user stream schema cache query 729
metric agent request response role status record role thread level value update query 44072
agent service access session request record error update batch level 79356
query request query query client response batch module socket warning commit agent retry 41248
error record commit batch agent report record session 84921
metric update handler server query 50754
update window channel query status trace field 80744
session timeout thread field role counter table field thread 66191
trace retry service debug warning table metric agent 96284
counter stream retry access thread index error value 71548
config response host agent thread client socket 83382
service user record buffer metric table audit field metric response record 55417
status response service thread warning gauge retry metric window cache handler 83111
field gauge client field record request 23516
trace host index socket buffer value module config rollback timeout status index 99365
port user host audit agent trace 44197
metric service window cache counter 71697
user record record socket channel service queue field 83849
pool retry config schema buffer commit config 48189
rollback debug agent table session 91712
metric metric queue window value gauge handler error batch 40865
record rollback timeout handler update 44657
value stream pool response error status window record audit counter host 73318
window report socket host channel config trace socket 67554
rollback status request trace level index config 18760
warning request response access 5702
rollback level response gauge session 45828
field error port metric access host report buffer service level user level table host 52896
agent error table trace query socket client port 15989
access field server counter host level role response client pool session client stream 12586
module query response record error metric 64088
pool warning field port user field table audit buffer status user patch audit 43829
client user gauge error port batch session schema buffer agent handler batch schema thread 55169
interval value agent audit patch timeout report field cache trace commit status 21330
thread report stream server socket value level query token value 51471
host handler interval module server buffer gauge 5359
metric role report interval query level metric commit cache server error metric 2