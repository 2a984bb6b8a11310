# file 8005 of QVXAgent
hema report commit report interval 9771
stream field record rollback counter field thread level record session 7018
agent response patch response index 48452
warning retry config error field 72190
gauge rollback service socket interval config trace buffer record module request config 36022
client metric host service value report service server cache cache config role channel 6328
config schema batch cache pool access 63682
rollback gauge window table 53880
index socket stream schema report socket module thread buffer response batch cache role 61644
counter interval stream response batch timeout counter stream socket value response schema 13328
session window report rollback module pool request socket warning update record module 28471
interval socket commit debug agent 84854
response counter buffer audit retry user schema handler channel 3491
rollback table audit host report 15207
agent module timeout value user batch status audit thread role interval service session timeout 41581
counter commit field client field retry schema 65109
batch port error handler 55527
query value thread thread thread gauge host module pool update gauge queue port server 19474
patch handler token commit handler field config index 67137
metric timeout module pool response rollback agent table value field port 79551
host queue debug interval error token channel cache level pool index request 68725
value report interval user session retry module trace metric access report commit 13593
thread debug access rollback trace role retry token stream response token batch channel retry 30775
window level session service role report 49872
status value stream debug schema report 29300
level config stream role counter batch server handler error server buffer debug config 2714
field pool user update commit level level value timeout channel 89030
report handler token status window config index field 34867
agent request window pool query module host 8145
handler handler role audit buffer timeout handler handler value stream 8208
status request table user level interval user schema error record 53082
pool audit value report batch patch metric response session metric timeout counter agent 52171
report client retry schema module error module interval batch handler metric level 48691
record index pool stream query retry handler trace error warning thread window 63076
access value query host request channel batch request warning window response counter audit 5355
level agent status field update client config window commit 61680
retry port cache response error channel query 29422
handler interval trace access module 29709
retry interval field window pool access commit window field level trace 43292
gauge stream buffer rollback rollback index agent port index 6511
audit pool thread access index rollback queue value metric 9141
batch retry index thread retry debug value query metric warning retry commit counter channel 61672
report buffer channel schema report 49963
debug value trace counter user thread role session update status level port 68293
stream socket user patch batch value session update report 27169
config queue host update update stream update query role update client 32739
retry status handler agent level trace schema record debug queue 41337
patch counter report update channel token config role 71387
thread host audit port 96247
index client queue patch schema table query 92538
counter rollback session trace timeout batch session role 12669
batch level user warning level rollback field status retry audit config patch 77382
counter index window report thread 43083
warning level response access config field debug debug interval level retry handler value 50614