# file 8458 of QVXAgent
 user 75390
port access stream commit socket host audit debug cache 88635
port patch server port user session gauge status error token user retry record 87816
schema access socket trace table status query commit port handler socket 33419
cache server session port access timeout token field server trace 53511
retry access buffer retry status update client access 82411
error user query report 63516
window module queue trace window 7584
pool rollback role trace token status counter 51238
session patch index debug timeout debug gauge buffer interval request level counter module server 61209
table counter patch debug update field handler service channel batch metric report level window 2953
role gauge pool client field commit report config 49699
request table table level interval port timeout queue report 96333
trace access retry value module config server status gauge host batch 95161
port metric report port stream cache server interval table user table pool user 94106
user counter commit role port update interval update rollback report thread 4466
field window config service level module error config channel 62574
level role thread patch 21681
schema user gauge token host handler level metric service 99612
port pool update audit index rollback service debug schema access role error queue schema 95791
counter module agent session client warning server channel status queue status host 32474
window debug level port timeout audit agent update config 76469
schema value batch update 91576
audit debug table token handler config request access token 46433
session session module port error debug record 28726
session status socket retry service 26035
user update window client debug value handler index channel window gauge role 74525
window access trace server retry commit 79176
buffer level commit query metric 44655
schema record queue status query counter 74135
value gauge session token record debug trace request level 47058
role agent commit client update status table agent response interval 75739
window module server status response buffer role agent retry trace buffer audit 81889
buffer interval level index window batch access error session interval port buffer trace 98538
interval commit handler query host stream error batch pool channel pool thread 88798
token report request gauge 12956
batch rollback rollback report patch audit timeout gauge index session agent thread rollback 18672
batch schema audit table cache commit value service agent report query handler 45497
update patch value user cache 71476
window timeout commit token buffer record commit socket token patch interval agent patch thread 67758
level schema counter index module patch thread port 84894
session role metric cache 95527
error user query metric counter cache query retry thread 21690
field token pool thread metric commit 12681
channel handler token retry agent debug 46620
socket host config thread 61923
user buffer pool channel trace pool record 60522
client report update metric table config buffer audit batch client status host table 93518
timeout index service client 87052
index metric host table level 44186
access value handler audit value handler buffer debug token rollback rollback cache 52769
channel error request retry metric user field index server token 61246
token audit buffer buffer client request counter client 71408
channel rec