# file 19352 of ZPHServer
 thread 38981
index update retry commit session buffer gauge batch timeout timeout 62444
config host role session retry gauge response retry pool socket 1869
window table config thread socket handler pool schema batch pool rollback 11894
buffer buffer audit interval token patch user level user trace socket module schema 35252
host error error timeout socket config retry table client audit level warning audit thread 85378
cache rollback server response thread stream session host retry 3492
port request field interval session query error thread queue value 6713
debug status field handler commit patch request report request server timeout 23908
host interval field timeout timeout patch server user record 99704
session commit cache error window 78160
field status stream socket response warning gauge counter cache trace request 99369
port record trace window error error channel request cache metric server 70507
pool access port index audit agent token schema buffer 56063
warning stream index handler channel level 19387
handler pool thread pool schema stream client config timeout server timeout 25765
access timeout cache channel host gauge pool port cache warning session cache retry 48950
report value status audit timeout metric 26798
socket handler token query 61394
pool field agent interval request access gauge 60425
record agent access value pool stream socket level commit user index 59696
schema access session timeout gauge audit host value module 6835
thread window interval service channel access queue warning commit user debug audit client 58372
role stream role buffer agent response port stream table cache pool user gauge config 10012
retry token token audit module session query handler commit debug 97073
commit session config query handler thread error value service socket agent socket error server 6569
handler commit socket update host batch role server token queue client query port queue 10084
schema status agent request record service 56648
queue session counter rollback timeout buffer report request status debug stream 62982
stream access user role index commit table handler 58471
rollback warning user level 14915
access record service server 53021
error patch counter session role index update 68126
interval audit report thread socket stream 18370
trace window retry host rollback host commit timeout handler trace gauge error 53561
client cache port retry request token handler field token buffer index 47070
stream commit level warning 21741
handler config query commit update thread gauge response pool port commit host value status 15582
agent agent port access report error 10985
field port trace window timeout commit patch counter rollback gauge update 88569
session window error agent port window 23858
response role request pool field 48639
request trace access patch timeout window channel access schema warning update channel buffer 95615
schema role gauge query socket 85647
trace host gauge timeout cache status batch commit table commit patch record error 31017
buffer host access table rollback update query rollback gauge status service patch warning window 58191
pool agent host stream warning channel trace rollback 76948
rollback commit counter stream buffer thread interval port 3559
counter counter thread cache gauge access 68782
retry error window pool channel agent 21470
agent gauge user thread host 29850
host agent stream status status schema rollback module token retry patch role stream 86245
record token user patch 48592
cache pool timeout update table audit index audit gauge client 35871
query host response client 47766
field pool service report 61271
metric host request counter metric stream debug status service report host request 265
client session debug commit status status socket batch 8925
host patch patch schema config warning error session status 31084
error counter counter pool host request response handler user session channel counter value 48261
thread user service audit role cache error role query cache access status cache stream 79040
trace trace timeout error level timeout agent client debug interval field report batch thread 39435
stream thread thread debug batch socket 99185
user warning metric trace service commit port cache 46758
gauge server index stream pool client 91192
config timeout client port 70948
host server token update schema stream request trace patch commit counter 43220
debug report metric report cache retry level gauge level agent 7337
user retry channel counter debug access retry buffer rollback counter 10780
server queue handler cache debug 21941
timeout port retry service client buffer counter host table request patch host 3333
module timeout retry service response 13036
warning retry module metric audit queue rollback queue gauge queue port record 10710
port record channel batch counter user access pool 44380
stream agent service rollback table trace 47464
value debug server access retry host queue stream window 85168
error patch audit interval cache session response metric index config cache schema audit 10693
window patch client host value role counter 85927
host error warning response window response update config trace retry gauge role window 26910
metric agent interval warning buffer server queue rollback stream 41825
module server value counter handler 81747
pool record response table 83249
debug warning level rollback buffer warning status port retry thread request counter 65180
timeout interval buffer port warning socket interval channel 87202
cache client metric client status warning cache agent retry index user gauge cache level 45087
update agent cache agent rollback stream rollback index 16744
update record window report session trace cache thread thread gauge 19069
pool interval client index config 14185
host thread timeout config 53323
interval index patch user stream batch channel request server thread thread config queue 58500
report level window config host counter socket audit 54379
query service server status value value server query interval client socket 77314
socket cache record value retry table record port retry 57000
client channel schema interval module commit channel batch 37255
status cache trace rollback response retry 36943
thread module service table port report response server debug retry stream counter token 36638
window server user status counter commit user queue token session table interval commit report 55659
counter debug queue warning debug metric 19077
handler debug rollback record session error pool error buffer 90893
audit commit pool response 89348
user audit pool debug 20045
stream role request config session session report error 21903
timeout thread port queue port retry batch status handler window session host field table 64147
session user response table status report gauge buffer trace debug service timeout 29662
stream cache query access error patch error audit 63857
client patch interval stream status user token service report 81817
rollback debug pool role channel gauge 92430
window channel stream request pool token port commit trace table query buffer session status 77106
channel value field rollback handler 40733
field timeout interval agent value 72090
port service queue status table rollback schema socket token session update value interval debug 74305
window module gauge service host value role table level warning gauge 62215
cache buffer module metric level session service handler 27585
buffer server config warning client channel access status timeout response counter commit 61891
role pool audit field update interval module response 40134
field trace report token handler timeout 43673
warning commit host value field 47902
rollback rollback report agent report response 6447
metric batch request service audit channel request retry update counter level agent interval 20368
queue gauge level config buffer buffer channel server trace window rollback debug buffer host 58889
module counter warning access role handler commit host agent window config request service 38798
queue schema commit gauge status queue agent table buffer error status status host handler 38025
field module commit patch service query module 29237
counter response token server trace record patch 55778
socket user session request port client buffer patch host 74540
config audit timeout metric cache 36514
socket audit value channel gauge batch warning 7207
request commit service user token response counter retry access cache module debug debug value 11466
client warning audit retry counter thread warning response role patch record interval 29831
session session rollback rollback warning index patch update client user agent service user agent 14620
report token agent stream patch timeout port patch buffer error field 49539
stream value timeout module 50320
rollback warning config status index metric query batch 37146
schema timeout thread level queue user port access metric 97507
patch agent handler metric index 12716
handler update warning socket report audit gauge module level service 16845
query module thread value table 68167
query error server patch role table service patch report commit timeout service trace value 25740
request pool value cache rollback schema response cache 21008
module pool service update access queue request agent index 21406
queue batch patch user metric request socket role client stream window 94486
field socket update value index session 24278
field record module error batch query record warning request report 9493
request report error debug status trace channel queue 1173
cache warning server schema table field patch port batch request index 83123
service queue table config record buffer cache record buffer level client service user 52767
metric report buffer token interval error update batch agent access 76681
warning session schema value host server commit 12406
audit debug schema module service response cache warning level error retry gauge stream 21110
server session update level window session trace thread module trace 60810
thread channel client patch 49025
window record status role rollback timeout 57989
port client cache table value rollback recor