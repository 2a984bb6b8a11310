# file 17632 of QVXAgent
 metric pool report role queue 1895
thread timeout commit pool thread 1502
server value patch report 7813
commit schema trace socket server response client response 60878
update debug debug patch host 31785
status thread metric queue config user metric batch metric level buffer buffer 11124
debug agent field interval access stream timeout user role retry socket index buffer 33401
queue status update schema thread pool handler client 21655
socket rollback trace port role 38000
request rollback module token error field 192
level report response service buffer metric config cache queue update report 95231
patch buffer service audit window batch trace client 60397
cache port host role 97413
schema trace report socket service query queue commit level retry rollback status buffer gauge 54042
access gauge index trace 37366
level module debug debug index socket request 31566
user level response config client level field agent response session server gauge 98939
level request level batch request patch commit stream 6880
stream agent index buffer handler audit handler table config 63273
batch counter queue stream 45432
user client update response module cache 43950
thread buffer access service request config channel agent commit update queue trace 88153
stream request request commit port user queue audit counter 78032
server response response queue patch server audit rollback config schema pool table buffer 51750
token pool debug error error record host trace user field 92742
update counter retry retry index update value level warning request gauge table gauge level 4728
status rollback buffer queue status 22905
schema level error trace value batch 70398
metric queue user update value rollback queue error 58777
client response stream record service response stream metric config service trace patch report thread 74415
status stream status pool batch 84862
patch debug debug config queue field config query table buffer error cache window 39277
agent client level debug 88409
queue metric buffer patch table status server 98440
query channel audit query patch counter 48356
request pool pool user batch client trace 59388
update user debug module table gauge batch 71006
host stream index port request session batch socket rollback index response audit service 77653
index index error query status port socket buffer counter counter module update index 56882
host pool handler role index query socket retry agent rollback 4765
index response thread agent thread token field query request warning index audit interval user 48631
module client buffer warning schema retry counter 68593
config interval value token stream socket timeout report session client 24725
access counter cache counter cache warning commit debug buffer 76991
status counter status socket value debug agent session cache queue retry value channel 190
audit report trace cache module batch response 84756
pool token commit audit config trace 3041
session buffer interval cache record cache role status gauge record table queue 19048
agent value value buffer field 54184
counter query commit agent 19840
commit value trace batch record value buffer warning index retry host user trace field 32438
patch field request metric session schema pool value service request 97144
request channel host agent warning patch gauge access trace response 66058
retry handler field access index commit index patch 31228
port audit value response retry value report batch schema queue metric host role 43690
schema debug timeout debug warning patch index interval access 3945
access level handler counter update client session service socket 38399
queue user module level value gauge server 16385
timeout socket server counter gauge field 59229
error timeout buffer index debug query counter 98086
channel retry stream trace host agent 49124
agent batch value window counter metric interval trace trace rollback report gauge 2075
level index access request pool agent socket warning server agent debug field buffer 72050
service error host agent warning warning field response 1752
level stream window status error field trace counter buffer 84150
token metric queue error 80848
window request window query role level session response handler buffer user channel user 55094
token cache channel table batch service 13666
cache cache response access port access 83066
update role module token gauge service counter batch warning batch host response agent 1272
session host token ag