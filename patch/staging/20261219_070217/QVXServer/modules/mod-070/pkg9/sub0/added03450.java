# file 3450 of QVXServer
le module service report 93154
value channel thread queue stream timeout query 42793
patch level token stream status stream token queue rollback user server batch timeout 41359
config record trace handler field 96719
queue query batch role audit patch level request rollback query query 10194
counter warning warning window report 32398
metric value value interval debug commit audit 74960
token error status channel role warning trace value index session agent client update service 85013
rollback counter query socket module patch buffer audit 47249
response module response index update buffer error module server access queue value metric 10996
client pool thread queue token access index query window request host 46907
status role session response socket table handler 98450
session client cache field service index socket warning module batch request trace token 69599
cache token thread value window metric host commit host agent gauge session 1294
service level channel metric debug 15134
update cache server report report handler client window warning update batch thread access 50827
query commit batch stream agent token timeout host queue interval patch stream client 13842
agent server buffer timeout rollback value 48245
batch interval config thread status config user channel metric batch channel pool batch session 60885
value schema role warning interval 61103
stream client timeout port query pool window session retry window counter queue record 74406
socket stream agent thread 90533
buffer socket field module access buffer handler field interval agent 53731
commit trace metric module value port batch gauge report socket response 9774
queue request socket config timeout audit update thread server record session 87032
counter index retry port thread counter host role client agent handler thread role 68824
cache handler token channel server server gauge index update audit session 6379
gauge retry query response 59764
index field buffer buffer channel agent request thread record value handler query server host 28209
update host buffer update metric cache timeout patch interval trace metric counter warning field 65581
session request agent pool 38372
buffer stream warning config record queue buffer warning rollback request agent 68294
request pool level index update handler gauge 31773
buffer session handler response service service session response 82596
field stream table schema gauge window queue schema channel schema 22137
counter schema host user response gauge warning 69206
buffer metric pool agent request 39026
rollback table record counter 98292
counter schema metric index commit timeout 59341
error user metric config table port retry service field schema debug buffer user cache 88555
thread user cache server update counter audit session value 60975
service interval agent server socket table patch 38012
module role rollback update agent query 40127
agent status error batch user report session module server counter batch channel host config 56942
host batch level trace counter config warning batch response retry user level window metric 19559
retry queue thread trace query user module 67556
record debug table channel socket buffer debug socket thread counter 38940
module stream timeout retry retry handler 32593
value rollback interval role response 65896
client trace socket response thread commit audit server response level retry error field role 4797
agent level error value handler index error host client value session audit table 18539
handler interval query debug 91279
level thread warning value handler 37781
error access value buffer socket warning 8858
window commit batch index gauge channel trace trace field role config gauge warning socket 12580
batch commit trace record client 11625
user gauge debug commit commit request trace access agent field 34413
field warning value commit timeout user gauge 42882
agent gauge query index warning queue debug debug 53895
host thread batch retry retry level pool session counter config config commit pool trace 760
retry session table record query interval rollback module value token gauge batch 86561
response host access metric 88689
value service batch audit 49729
channel rollback host counter 79262
port pool status field schema session batch stream gauge 87988
warning cache gauge rollback agent response port 19769
gauge handler report token thread thread retry request 48957
audit audit record level thread report interval audit buffer record thread pool role 7903
audit client trace rollback 5624
batch schema service report commit status schema token thread interval rollback role 61034
request commit response counter 73330
config trace config audit debug agent module agent 22212
warning access client host interval commit session buffer value interval host record update trace 94726
audit client update table table handler buffer report handler thread counter queue 68501
window batch role retry cache socket retry gauge commit session metric commit client 28607
client buffer stream user index rollback token audit queue warning rollback client trace 90460
request update config record window handler counter retry batch level audit cache patch 68
gauge level access field stream audit query debug agent interval update index 83319
query pool buffer schema rollback index 9906
commit client port module server host 61769
service handler error timeout trace queue request field 31739
thread pool timeout batch module debug value counter counter buffer metric timeout index role 83869
token commit socket field metric thread 37699
record server index channel queue 88026
client field schema patch table counter record stream 20376
request response value module batch session client value retry 5406
user metric pool channel 81039
socket server record agent warning server handler 7796
module counter counter queue 68162
request token module level cache agent token response client trace commit 39011
host socket client channel session socket level buffer warning level config cache 99471
token service audit report counter patch query error index 12024
stream commit pool update 60465
metric debug pool request record record 4194
timeout timeout timeout audit 63863
service server audit commit agent user query 93237
warning query counter thread request response commit gauge interval config 12364
response pool status record metric batch counter patch config level cache debug 389
session field timeout field level batch channel counter commit agent patch 38240
host level cache record counter access module port stream timeout 59733
server token stream handler socket debug audit config 47649
debug window interval port patch token 8279
gauge audit metric commit query counter rollback report agent user role schema config client 86442
service queue value access request socket handler agent interval gauge counter session metric debug 63995
socket metric client field handler query 69630
request buffer value patch 80464
query schema window host service buffer stream 4233
client pool debug query timeout 46901
query queue report user retry update value service 9906
token handler timeout gauge audit pool schema rollback debug query level stream 21303
level role service retry buffer response channel table user access audit queue 68637
patch interval rollback channel handler pool table 3748
status metric window cache socket cache update 8352
field session thread user socket role timeout client host interval error field 36243
s