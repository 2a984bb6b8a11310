# file 10855 of QVXAgent
e request user schema channel error 24361
handler schema batch update interval stream table interval 14402
response status interval level service interval query query update thread host schema config 82861
error retry access role thread client value query port cache host user access 72701
index index cache report role commit update role 29361
role field update retry batch config retry value 20517
port timeout level socket stream response audit interval channel table cache status 26375
interval socket response user update trace service cache counter 80340
update request patch schema report audit stream client interval request request query counter query 30645
pool table client warning 30689
pool table response update window interval retry audit update handler counter 35087
token gauge patch socket 44326
record server debug role thread batch role table status channel channel port 95315
config request timeout debug cache 16432
index port session report role 95933
host retry counter queue client status record gauge 19350
retry thread value port token value table thread batch queue buffer level 36786
access commit status record index service batch cache commit schema counter port 72715
user query metric thread debug user audit index 37605
pool client value retry cache warning buffer session warning patch metric 76435
report record token gauge session stream warning handler query host 63072
session access trace user metric session interval access interval role retry table batch host 90049
service role token patch rollback role commit module interval buffer service 61144
cache audit timeout timeout window thread error level thread metric table 46428
token buffer rollback metric request rollback record timeout 81778
config retry error update debug host interval cache value query queue config client 72333
host port field thread service patch retry request buffer debug 29061
token table index rollback record metric service service pool handler buffer 20537
retry session level handler debug user service response 85985
port client buffer agent buffer debug update metric batch update level retry 75444
role port value socket session pool query rollback host 14133
session patch batch session cache status index batch level commit field thread 55783
module server token timeout handler 22811
pool trace user status 27845
cache trace report thread timeout socket timeout agent 90421
cache access server host 97063
counter module handler metric request thread token role field audit counter config 47848
service counter request level 26739
thread field query rollback thread token retry config field 55023
retry trace socket module host rollback 91238
agent index level index report request retry index report index module host counter 40978
server commit channel commit stream 94541
index token host timeout socket window role counter host service 12331
service module pool port field report trace cache interval update 91612
field counter patch pool counter token 13935
role module trace rollback patch role commit user rollback socket query cache patch report 40008
level handler counter field audit patch stream token buffer commit socket counter metric channel 83964
cache user stream window token role stream cache cache level channel warning 18601
window report server warning session agent patch level client commit 78729
config metric queue value port port host handler port commit 8192
value counter agent gauge 51689
channel counter window status report queue timeout buffer 57586
level warning interval access interval field audit update metric stream cache retry interval 44845
stream value stream queue server queue audit schema table error client metric 1115
role audit value stream session report stream role service 56730
thread role queue token level report pool patch value server token level host gauge 46231
handler service port interval request rollback retry request client 47750
agent level value access socket status report retry 72429
status agent agent level port 99280
request token socket batch module rollback retry 17717
port cache queue report report audit commit value access 31010
service debug session pool gauge timeout queue 98633
report channel stream debug index counter response user response stream 70503
rollback value counter server thread session thread 161
window host warning request port 989
rollback query commit table table pool index batch retry service access client query 17652
interval request gauge timeout rollback service queue audit request 90236
batch retry status server user index service field retry counter host query debug counter 37079
status record record value service role response record 71814
token metric value socket config table cache commit queue metric 22923
handler buffer handler index index record role commit report agent debug field retry 3950
index index retry port record audit 58984
update socket status server role 47148
value handler access access table service request stream rollback access thread buffer schema table 1696
thread service session schema retry timeout response commit client 68953
error trace cache debug record value cache session query role buffer index token 9009
error session query request record counter queue service module level pool stream 39925
server value schema channel buffer trace session trace user error 98834
gauge access patch update socket 70786
record role timeout status token handler agent role handler status role role queue 39100
config thread warning socket handler 66564
module server access rollback pool socket table buffer buffer response metric trace table 60041
pool report value report 50909
timeout commit handler access client ch