# file 22094 of ZPHServer
ndow counter level 95508
trace trace report response 6653
rollback port thread level trace session warning update record session gauge request schema 44360
report role pool table 94844
field service rollback status record access value user value trace 78667
host level query counter buffer interval audit module table response handler user table socket 6857
session client stream port window server 89417
record update buffer window service user gauge record buffer handler buffer gauge 20044
user handler host host timeout access agent session buffer debug record cache record stream 24033
warning trace value retry stream metric server port warning client 39283
socket agent error response service commit 99718
host server patch schema schema config module role pool 12090
pool window role port 43490
channel channel level batch update window session handler handler 78187
debug update config timeout 56526
channel gauge patch field trace port agent module audit agent handler handler 95283
counter module thread update module service module 48204
commit gauge query user metric 31171
value handler token gauge agent schema record cache port update index window error 19845
buffer module counter user config trace buffer access 58108
port timeout thread server debug table channel report window agent timeout queue server host 54690
service config commit response session access retry config retry 71039
counter role server config socket debug timeout response 32356
trace pool handler table client patch handler service 64391
metric agent request channel patch schema debug field status session server host 19409
schema thread metric gauge gauge trace module counter timeout value window 51191
query client level patch buffer level level host rollback module 28437
counter pool record value audit role query response warning 78729
window interval field socket gauge access 74199
update pool stream counter handler timeout response update commit port update 46666
client response retry thread channel user server response commit 66061
response agent warning service counter cache status queue socket audit response queue client service 11747
patch counter gauge schema module metric report buffer 51072
table port user config rollback config gauge level batch agent access index table 9167
counter trace user batch access session server 78570
error patch field audit thread handler handler request port 75689
update rollback record channel user gauge retry audit window status audit record report request 41037
buffer commit index status audit metric module debug commit socket error update window 84146
channel patch host client cache audit timeout 37883
queue thread service buffer gauge pool port 90789
server response index level client request pool client 71354
config server role report queue query 29309
port response socket rollback gauge client role timeout channel warning host stream patch channel 96406
level value token host server queue gauge thread debug host debug 30441
service server trace trace 1017
host error batch rollback server access record retry audit 34675
channel handler handler channel request buffer value request 66712
host session pool agent queue warning commit server value value rollback value cache 82465
host response debug handler config 45288
report record buffer response audit table timeout thread 27533
patch window stream schema timeout request field queue trace buffer status config 93286
batch level socket socket trace level commit value table config 95777
batch handler audit queue commit trace query stream batch rollback debug commit level response 32452
role token stream client batch warning host service timeout 38829
index config value debug trace thread batch access warning schema token role config 3307
token batch port retry metric token interval warning batch handler token response host 50469
thread port record report 82944
gauge trace warning interval stream timeout interval config access 92618
schema access pool value rollback trace metric commit status socket debug query 35797
interval update user timeout cache service 74389
buffer client client agent access field table report debug 65274
thread patch status query index commit timeout update module 95435
server status index request error port timeout role retry request socket module token 9645
retry debug table service counter port 57813
level role request table host session config report access cache rollback 27716
counter gauge agent value pool handler status client queue record pool 59777
record status patch response schema audit 66237
access patch client service role request client 95630
agent response cache patch commit batch socket handler server value cache 38059
response query gauge access rollback token 84630
server level field access host counter stream patch 30750
client handler cache token level debug module config audit error record 82293
table table service debug response commit stream config request cache access 23451
warning query interval socket host trace batch value update channel value agent index patch 52401
thread timeout query interval server metric debug user interval gauge gauge 94081
value request status queue retry stream commit batch pool table value buffer 33272
buffer status counter interval socket retry pool server error config role 50624
service channel patch value module stream query access report level cache server host 30299
window schema commit query stream warning interval request update 70711
module agent trace session handler warning handler channel 64047
socket host record session 86541
server module handler warning 51638
pool buffer metric query thread gauge gauge request 62540
rollback status access client debug 60746
role client error query value client queue trace record counter field 63969
request audit report session handler value access pool cache module window 46722
index host metric window thread query patch window response 87832
gauge record request rollback 32120
response buffer trace debug 62974
stream update service stream access commit service metric window user timeout stream session 27610
value rollback server role value thread pool p