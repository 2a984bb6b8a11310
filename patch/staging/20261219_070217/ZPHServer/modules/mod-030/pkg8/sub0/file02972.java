# file 2972 of ZPHServer
ing socket report rollback error schema socket retry report schema 84064
table role batch status status commit host rollback debug 65921
server buffer port timeout user config cache 56926
rollback gauge rollback metric host trace warning queue commit config value query retry 93749
window window session debug table session rollback query interval queue handler role error 72956
index audit table status counter schema request 17020
batch server debug query metric 5630
access module session module gauge 40686
window batch access server role socket server status counter pool session commit value request 34432
role agent update user 65863
handler interval trace agent role stream user audit service counter window config 13254
status patch thread role table agent user role module port channel 32722
window error field pool 53068
service patch index report field rollback timeout request schema service user cache trace 47438
buffer index schema metric agent queue report queue access debug port 38038
field record socket retry buffer error cache thread level rollback server report 25465
value port buffer port stream stream rollback buffer debug handler update token report user 17845
port gauge user thread warning update cache socket cache thread token 47971
update role audit batch 12135
query error config cache queue value client update session 46044
update warning cache config window batch token handler field report config 70758
schema server metric schema batch query cache 90106
value value level patch interval pool request client field pool 81965
access commit user gauge 16066
warning retry query channel metric session window socket update rollback request stream 25103
access status handler rollback access thread rollback handler audit 80634
host counter service debug 1513
counter stream value socket queue error server thread patch 82327
report record channel buffer config queue role queue 49834
access stream agent response update rollback queue field 1542
report agent queue role user query window record agent debug port cache 41385
pool pool channel update pool 28391
queue timeout cache token request thread query commit channel value response 76553
socket window timeout counter batch queue handler response timeout user update rollback 8993
client timeout agent query metric gauge interval level gauge handler handler response module 92583
timeout schema trace warning window session server trace thread 42924
interval value queue token thread timeout client pool agent 45610
report timeout config counter field pool table timeout 74199
request role warning queue host host field record update rollback warning 42494
session error level metric debug 22070
error response schema field retry service channel role update update warning 52020
response audit server interval 58292
counter error host query agent 14963
window status token value retry audit service error 46396
record schema error debug 24405
update token table update batch 19353
error schema queue audit timeout stream port response 60903
retry queue interval buffer debug query host session port gauge handler 67403
thread rollback warning buffer 51455
patch error service metric commit queue gauge session gauge 5336
session port stream gauge agent value update cache socket patch schema field user batch 31203
service host commit token thread trace config 52049
pool retry queue metric module stream port status batch patch batch 24534
session metric service role cache window buffer pool rollback access host batch 12537
schema service field cache port port module status batch trace 88022
table schema window update host request debug stream schema 83452
level token report level service index response retry 76102
gauge token response host 99153
field status access retry record 9590
client buffer channel commit report 2271
config warning trace patch agent status commit role channel host server counter metric handler 22473
update port schema warning agent stream gauge request metric 45844
agent user schema gauge server cache response timeout report table thread rollback 88057
counter report batch queue field rollback 69868
stream window role server role window schema rollback socket table 28559
status handler trace field interval 29397
config pool stream table record request 97521
queue session interval token user metric pool commit table response response gauge report 28665
field cache host token socket 53703
pool table server buffer table 26882
batch field batch port agent level host field commit 22790
interval buffer request record patch agent server 67734
counter port interval field client patch config socket patch user b