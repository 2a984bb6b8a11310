# file 20172 of QVXServer
ic server index trace patch queue 76410
thread config channel config report record 56266
role debug counter status counter module role counter access field thread interval retry 79085
error interval buffer record rollback window port queue module error stream gauge 19647
client status retry session window service 56982
query metric batch handler access status debug service query retry counter 44143
role host gauge debug access level record timeout 87663
pool host port host 48773
field thread trace table 81838
window channel debug retry rollback report batch buffer user config batch access record 72415
report handler retry module report 92287
debug access query debug agent audit value metric query batch cache update audit 19193
client request schema service cache module table token level gauge value host counter value 56322
socket module cache retry handler cache config debug debug thread metric queue 30362
host counter value host debug update 1247
table batch schema schema index queue timeout config warning 57659
window socket report socket gauge role stream interval report warning 79222
service level batch pool index user role config gauge status commit config channel 25564
role queue report value agent status host stream status window 98491
client level interval audit buffer token report 14879
service timeout token buffer port patch timeout debug token response 34361
server token pool rollback server warning level level socket queue session port 49370
service request thread window audit report module socket 27891
service socket index index gauge client service host timeout handler batch token thread thread 91936
counter gauge socket channel channel index handler user 24931
retry agent window cache 87879
socket request role server host metric 61359
request port report error debug cache batch access timeout agent 84264
schema update update batch query cache metric service metric socket trace handler client 57547
update level cache config user stream stream query metric interval channel buffer batch server 28813
timeout retry client trace cache access buffer token record request 92054
value request channel index query 18556
thread server warning status pool service host schema queue counter token 11323
trace queue agent index value server session level 34886
token query role server table config user handler token channel 39867
module error table batch access interval agent channel 57249
trace port metric warning error commit level cache 98443
rollback audit cache audit 81762
user buffer warning cache config table rollback retry value handler schema port session 19443
token audit counter batch retry update token field pool role 15523
agent value window token rollback host batch session queue counter update 93679
access config server service trace counter client query timeout config record window batch 77287
host window service interval 19049
service table token host retry server client stream user agent handler warning buffer 4259
config audit debug response stream warning level schema access audit stream channel 51892
table response level response retry 4477
session batch debug session window 23581
client channel query rollback user host window gauge index window value 71723
thread warning service batch level table thread retry audit role schema table batch 65008
client level counter port audit queue 85518
patch field gauge interval 26762
token session level value 60644
warning query gauge module field debug port 20930
role access access debug warning schema port field commit session 47278
audit module report request rollback handler error schema level socket level schema 31451
interval batch gauge rollback response 53994
stream gauge level batch 22819
retry queue rollback trace patch 10319
field queue schema rollback report level response patch config queue query 66011
interval commit cache role config report server trace queue commit 55087
debug commit value metric module timeout gauge patch thread 91161
queue metric record commit index host timeout pool queue status config queue agent 22615
debug server warning host index audit record 94352
session role gauge value 67332
patch access schema module channel timeout host access gauge 55241
token socket trace window token request update patch agent access client 85129
debug patch thread window module commit index token socket report 55157
rollback server cache metric update stream status table port role interval status 62400
rollback schema counter pool host buffer session status token thread patch server window 40733
client host stream report handler 28985
trace error timeout thread trace 37374
update patch gauge cache host user buffer rollback role audit host record 46189
value counter role session buffer cache agent debug value queue gauge warning user 49182
audit cache response response timeout gauge buffer commit record pool module debug gauge 36418
config interval table gauge pool gauge port service 45670
record queue retry batch port counter level schema 32806
access session record record error table audit cache record debug socket gauge 71407
pool table window host metric 59736
gauge socket level value counter server record thread report 11891
t