# file 25 of QVXAgent
 error 50356
update cache role queue stream access commit metric stream retry table patch timeout 26823
timeout access retry request thread buffer config role rollback retry timeout 32893
thread index agent interval level rollback channel 97968
token status queue cache level batch host role stream patch token 657
request commit metric value user access channel config session role 88196
level user config metric record patch handler access metric handler 75187
config timeout metric client host record patch interval report pool counter interval 62817
channel level service patch response agent debug value 4406
host thread thread batch session server debug pool channel socket commit 13932
trace update counter response query channel config timeout value socket session queue counter retry 37288
batch status module timeout warning table level 57897
field request update cache host update schema handler warning role 97523
trace counter window table field metric timeout retry update timeout interval 28735
service status access value request token counter user thread 84312
socket config port value record query stream rollback pool 1620
timeout metric report index channel table timeout 42813
client gauge request thread value query socket server value interval 96494
batch config pool port retry gauge field retry status audit session 4402
thread audit server request retry request rollback record token request timeout token access host 30293
index port config trace window stream audit 66070
index level session session debug update cache pool socket request update buffer 17227
handler role commit user query status cache config channel stream debug batch module batch 14970
error update counter rollback query user response stream gauge debug stream channel warning 10105
pool stream level value service config counter table agent pool value interval 38335
user audit audit server retry cache buffer agent record table buffer rollback 48055
token service response agent 72808
channel config rollback port config 53392
value schema agent client status retry stream report service update field level 30173
trace query batch report record config field 89880
gauge retry report timeout record query session server metric 87193
error port trace response table service response 60170
window record timeout thread window agent window value batch response pool status 94283
service client host field update field batch rollback metric gauge user handler report host 77621
host counter queue schema table response batch gauge rollback timeout 8128
stream table pool batch thread schema service socket metric server port record field interval 19997
trace trace report record timeout level config server port debug level module 63613
level config metric value server server config debug value access table cache counter value 33474
schema module warning pool status host counter 14783
retry report report session schema thread host report table config schema 92238
request thread buffer metric metric warning config access pool 72968
gauge stream user retry role trace session request handler 670
patch thread response patch window host audit access interval service status record patch 88634
pool warning handler buffer 42342
config audit port window counter patch trace socket gauge retry update 11963
error agent error user cache 33306
debug thread buffer patch port agent gauge socket config handler retry host value 70226
agent config record service agent request audit rollback warning access 90762
value host config trace 50700
session report pool patch warning batch stream pool request 6798
stream token session timeout config 30305
query status batch schema host interval cache patch value index token 63933
client gauge handler pool warning session audit config 82590
host level counter server commit socket stream host 42153
trace host host server port gauge record socket rollback debug 74162
batch error index rollback session port token stream port 73701
metric host channel rollback 38368
service buffer handler audit retry commit trace warning patch patch host warning 51874
role token module counter request counter 7112
request queue batch pool config value 94745
client module interval server update module batch buffer 84397
queue debug batch buffer window 87280
server access debug retry update socket server window config session host 46741
user metric service query 81948
status debug interval user commit 41451
queue batch patch level service commit status client access 81338
retry retry response record record session socket 87531
stream session session update gauge error role 68674
batch table index status query role 27609
host error module window 8221
warning stream role commit service service counter buffer port 5627
schema report service warning server status response field 13447
host window audit queue record audit buffer socket cache batch report debug 87397
query audit host trace query port patch trace 56123
module window interval access field debug 85494
audit socket stream module buffer queue window field thread response channel module buffer client 17614
window buffer gauge agent rollback token error pool batch access timeout 88633
metric warning schema interval 78813
buffer thread report field channel record index access schema 17889
queue value interval host patch service error rollback debug queue 74234
trace token update retry user update update batch table batch service 57805
cache timeout agent report host query channel module rollback rollback commit module thread client 87264
access stream commit counter session error field 338
module access token stream session service warning 45488
timeout counter role stream record queue gauge session patch 29407
stream commit pool queue schema 73362
token stream trace window retry buffer session pool 82984
request debug session buffer interval handler config timeout field schema 65856
level client us