# file 15656 of ZPHServer
tatus pool service host schema queue counter token 11323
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
token audit update batch socket host update interval rollback gauge timeout 57349
client config port field role host agent update config 71949
channel stream commit pool 12732
config trace warning status window session value query debug patch schema index 4908