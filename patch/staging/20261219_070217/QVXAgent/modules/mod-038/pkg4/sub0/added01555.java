# file 1555 of QVXAgent
 trace retry cache 65964
audit service interval interval host metric module client client update agent 16183
agent interval timeout pool batch table handler session access 68918
patch module user metric pool index batch debug field session schema query gauge cache 19529
retry channel update handler timeout 25477
report table module module level report rollback pool debug handler request cache 17440
update request counter audit token 79104
interval host warning patch request module timeout 19508
table query server update table window 79924
handler timeout session commit port rollback 87963
debug server response queue 81380
module warning schema window port queue 88809
warning token server access index retry interval server table index buffer socket service metric 51336
report port buffer retry cache rollback buffer request queue index query 62277
stream commit retry field rollback module field schema value value commit error 58910
record schema socket report module audit value token socket client server module token channel 97244
error service audit agent metric client server thread query record response 17653
role table level counter interval status 44075
user thread stream patch level schema rollback index cache 35638
debug debug server batch record field access port retry table socket audit channel module 43817
batch service report response gauge rollback user user audit timeout metric service stream counter 45615
level value value port query level 52039
server timeout metric request thread port session server metric debug 55830
status role handler update module 58931
config record status pool socket 80935
thread index socket debug role value timeout request request value table 11383
audit access session window buffer session level report 86103
status interval index config timeout error batch channel 95213
index status commit stream host window service 61012
interval report token host timeout query commit index warning level service socket response query 58155
cache handler port record query metric query agent response socket counter rollback access schema 59818
counter service error response status field warning channel warning 85438
buffer level schema error 80067
role cache record handler counter window window table service timeout 27222
level value session agent thread gauge queue warning role service retry agent audit field 36310
handler response user access channel socket debug warning 3925
interval server query patch handler gauge 26801
queue field report response agent value role retry queue 51367
trace host report query level pool handler metric 84033
host debug token host timeout batch 88775
queue gauge rollback role socket schema update queue rollback channel debug window 96862
report handler counter commit retry metric debug rollback debug status module config service 25237
commit debug stream patch user record client interval token 18641
pool level port module error value port port retry timeout level 17943
counter thread server rollback session update update socket gauge 61387
patch field counter port window service warning gauge warning rollback window service session 37591
field trace error socket module stream 32682
host config access level role query 55095
counter host report value user warning queue update update report 30399
metric channel field socket stream window 51822
user pool response config trace client 53319
agent request response response service host handler agent debug queue window 72513
metric table pool interval value client query schema server socket batch session config debug 46688
agent error batch field cache 20590
gauge buffer config response cache patch client metric metric user audit port metric 70132
role batch gauge audit status socket 10974
request batch query window status 37788
field audit cache thread commit debug timeout commit token field 4451
debug response stream value role client user table schema debug host socket cache cache 77088
report level commit timeout queue config metric batch buffer socket stream 93573
agent batch module status 92922
cache timeout patch handler retry request pool update pool access value service trace 42000
schema role cache request level gauge audit buffer audit schema token retry table buffer 20298
commit agent report cache status batch query error schema counter thread 4224
thread config status module batch cache gauge trace config server retry service token 65675
metric warning commit host server commit timeout table 71399
client client server field rollback trace token port report access index 96339
user config queue metric role patch token gauge thread debug level batch audit 82190
request thread channel table status response error queue host batch config 72414
cache update audit metric 31033
window role module batch retry config stream field service status agent audit level service 70277
host queue request response 95947
response buffer report index access value commit counter queue access 88922
field interval response socket error client value module timeout batch 86812
pool query channel buffer gauge error port report service debug 33360
table thread queue metric port pool role config cache service value report index 65987
handler field rollback debug commit buffer role report 74698
access update warning config debug commit service thread 54147
audit status patch trace token 46815
client session access report record table query query value request timeout config 96766
access schema batch patch token counter stream channel queue timeout 63873
module port access token query host channel metric batch port commit 1229
schema role timeout update value debug 86094
session channel config cache value interval timeout gauge rollback stream cache socket query 3792
audit commit token buffer gauge query cache buffer metric port warning trace stream 44613
service table service record trace metric rollback pool role rollback channel port 32440
server port patch pool user queue 21218
warning timeout client buffer level table batch metric 50270
socket audit channel table commit schema role service token 98542
interval counter trace record socket 90441
access client handler retry pool debug agent pool agent config server 38703
config channel client index server server handler record debug module socket port 58042
schema cache commit service metric thread commit interval schema token interval module port agent 71292
error buffer error pool pool update request rollback retry trace status 78911
buffer warning audit retry level port commit counter field cache 29639
gauge table ho