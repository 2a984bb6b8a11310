# file 20377 of QVXAgent
7818
field metric user patch counter request 5082
token rollback report pool agent index error handler session window audit 59230
interval gauge debug socket counter update trace record port service commit 40966
commit handler query level gauge channel session port 70011
session metric queue report counter service patch value metric batch gauge thread 99445
access timeout report channel window report gauge retry audit response module queue 2657
warning host rollback server schema client status port gauge error port 40223
update rollback debug debug agent 95024
socket patch host retry patch queue debug 55001
timeout handler counter trace query index host config 64526
token thread response query window update timeout pool window role 132
warning config user role buffer client query value client client handler thread client commit 21318
window request window error client debug thread channel retry retry token 47391
index update cache user schema config pool 87071
config host session module schema query warning cache commit index retry 57256
patch status metric request counter pool 4271
batch counter status record interval 12336
status audit value request field response gauge module 51583
cache query batch user thread response record buffer counter agent 31454
level agent update level token response rollback session counter handler client 90711
handler timeout value queue field rollback table handler counter client 21302
trace request audit schema queue queue channel 48296
port stream window level client queue 63706
response interval config cache field record buffer socket audit schema server report thread 89063
session config status record query service record stream 56246
handler thread interval retry session pool socket gauge buffer user counter module 66742
status audit record window counter report client port patch module rollback rollback gauge 91646
config status server queue session batch retry stream retry warning user rollback role report 22895
service gauge role request session socket queue 36826
response field agent port query queue handler queue cache 85963
interval pool session index retry debug trace channel role 82492
session thread schema access metric status stream queue query retry 72441
timeout socket port service gauge socket 93895
user warning audit server index patch 82189
patch host cache error status service index 63916
request channel audit audit user report rollback 33053
level warning interval server field 3521
warning module trace session request timeout update record agent 38697
batch schema agent patch server user update record pool 64156
report table response server access server buffer value update queue 88034
request service server level server schema 8879
socket counter gauge level report handler thread server 53980
request counter session config access retry stream config port 23451
token request retry cache response counter host access status index update patch record 74556
user module commit config error response handler timeout index stream 9334
status update table table batch server report patch 4311
gauge host handler timeout metric channel table handler update 47129
response audit patch schema config