# file 838 of QVXAgent
86693
session retry level window role level status commit cache index 98526
agent client commit metric socket module pool module request host 35707
gauge field role handler server batch gauge thread 58082
access trace value session client response metric level agent interval channel trace 84527
schema metric level patch field 55097
agent port channel channel index batch socket record host value pool audit 40795
value buffer patch gauge 47403
port config update channel 3366
report record cache report debug host query buffer record thread counter 59328
request role table agent commit trace value response module record 70569
counter rollback audit record report socket role host handler module handler module 97919
retry queue token handler cache channel status level timeout gauge 48836
metric level gauge socket level 75700
table port queue debug schema thread value port buffer patch error 90882
access timeout user access response server index token socket gauge 65194
window error value module commit stream 21265
schema port interval token error metric agent table record value patch warning 37616
module channel service queue rollback cache client trace schema queue window queue update 3038
schema role level gauge 2470
channel error batch handler update counter index error audit table client counter session 72735
record field batch timeout 91102
gauge index counter update service pool queue counter window thread module 69208
cache timeout host rollback 35866
access trace response error warning queue agent window warning stream 24322
index index stream trace audit cache cache record 44695
token session stream session 47373
server patch record window batch access update server module agent user access 99122
query cache trace config stream buffer role 94633
table counter role query interval update token port timeout debug channel window metric 19904
rollback index level port queue commit thread service query 90530
port client buffer server thread field error batch request window table thread 23286
batch queue retry audit handler 60701
value timeout level socket timeout metric counter batch cache patch status 19204
thread queue status response metric index 4986
channel gauge retry server server queue 49110
gauge patch field counter value status pool 36500
user counter metric token timeout batch host 45705
index index config cache level 58839
update commit status report metric field field schema config trace host gauge client 98713
buffer field handler status session pool service timeout 36668
window commit counter level debug trace user agent service pool queue status warning 61753
status config module table socket commit role warning 78480
module channel interval commit status 71394
service warning commit agent index client value warning query handler patch retry pool metric 91777
status index schema trace query status agent 96653
status queue error schema 21510
thread response request channel service port handler host 24188
counter audit config client trace 11770
schema level trace warning schema 74242
buffer status batch audit value debug trace buffer counter request 39103
role port schema error 48134
window window buffer record commit schema 57484
status commit update port 78649
socket value patch index token report 93402
rollback status module agent level rollback field 64311
user response port timeout 45949
field metric field queue cache client level timeout pool value queue 23054
level server agent token pool access record query status table session rollback 46010
user thread warning trace agent client index rollback gauge config index stream 7772
response commit trace server 4836
counter audit schema schema error agent socket batch session 90220
field field patch response service commit 64672
client pool batch interval record interval 81916
status trace thread batch 21711
config warning role access pool client error schema config 8383
response retry record channel audit request 81004
handler cache audit status query debug access update cache 52318
field service error cache timeout 38341
config socket socket update handler 44221
access status response field 13421
status counter session value update handler warning schema table response interval 11811
config timeout timeout response schema host channel batch commit metric counter value 29607
handler schema level request error 22362
queue schema audit stream 34008
index gauge metric record stream queue query retry token 70458
gauge batch config query handler table gauge interval port role user token cache field 47559
pool warning pool role 3832
status window cache service service 5263
response audit handler audit module gauge cache query thread 38981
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
request trace access patch timeout