# file 13203 of QVXServer
t module 66969
record timeout handler rollback agent channel channel 39366
interval host service trace 29842
socket token status host 32885
host role user buffer query trace buffer access client field query token 47656
session stream service stream timeout timeout window channel 94755
value service batch socket metric rollback counter host window 21214
agent client report schema handler warning user stream role server timeout channel 76145
status table commit module 49725
counter client interval retry request client 23523
server metric warning rollback config counter value audit 56782
token interval debug role table service debug port interval request 67209
gauge role debug audit index socket commit cache 51741
pool metric counter port client report pool agent value 2235
patch error status value counter value index field window socket status 38606
server batch stream batch request socket agent agent handler 9845
cache cache rollback stream 45637
role module server user 37895
rollback config window token commit host trace field 50671
access service window index record user 99876
counter queue error interval commit update host trace buffer user access schema session 39108
config module host index host counter record patch timeout response counter agent 30782
retry schema report gauge access 77641
cache commit level window server audit 78350
agent warning trace access service queue socket table schema debug 48103
metric record status patch 68070
channel batch table response status pool counter 89449
window queue cache update socket interval batch user interval record host 84422
debug schema handler patch session user response service trace batch metric 33513
session module window timeout update status server handler warning commit trace client response trace 30608
thread queue role batch session host value audit commit config port 59690
interval counter response audit schema patch stream 9476
report level rollback index channel trace commit 5964
buffer status field level cache queue server debug host update query 98358
access cache report schema debug 96399
thread service level handler socket buffer thread audit channel report table 3241
status debug status handler stream host status retry gauge value rollback 41292
request report access agent buffer rollback host 18113
error gauge value batch window config access query commit timeout trace 366
patch report thread warning service timeout session error warning response retry report cache agent 63604
table server module window rollback agent module audit client 4442
debug metric module cache user rollback counter update 14041
handler update query user field service stream index role 56898
stream query interval response error query socket interval channel metric timeout queue queue 62654
channel session config field request module timeout 39456
level status metric token 79985
timeout user interval timeout gauge metric token config query agent debug access session 42864
error user trace index index 78864
trace user interval table debug service field server 50072
value update cache user role level service config 25925
commit access server queue error thread pool channel service interval port gauge 56180
channel response role request metric 98022
field update field stream metric table session index token 62853
access record cache config client agent thread 95929
value warning counter index token 14318
thread module queue update host config port value role channel 31657
session host query client index rollback 61134
interval counter rollback index queue queue channel client 13839
role status metric audit socket module socket report query status 91981
audit report config field index server socket agent commit error 95172
rollback trace thread rollback query interval value retry 78932
server request agent stream batch field query status trace 28017
cache query schema status module batch socket update 95144
channel user thread report cache batch timeout response queue module level field index level 20207
batch pool status status rollback warning rollback field config response error config buffer response 60899
audit gauge module level host schema value s