# file 22957 of QVXAgent
user role error level timeout audit handler 43685
warning timeout level handler channel config role audit session request update schema user batch 78771
audit table warning gauge field host counter schema audit rollback role queue query 14568
request timeout user server index trace retry table handler 27047
role report port index report channel warning 33505
index debug debug value 64917
service stream channel response warning commit window socket status access 46425
module schema warning stream timeout timeout port audit batch service rollback timeout update role 66583
client field pool host service request metric buffer 19668
role value agent queue token audit level 29196
thread role commit debug thread host role queue audit agent 63191
client record trace commit access level update schema interval role timeout buffer session retry 28868
retry queue cache update interval handler 65227
server config schema buffer gauge counter query commit commit batch record 88153
pool schema report commit report interval 9771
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
status request table user level inter