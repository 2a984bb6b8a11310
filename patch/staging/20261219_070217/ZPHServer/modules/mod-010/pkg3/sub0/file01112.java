# file 1112 of ZPHServer
ken gauge agent schema record cache port update index window error 19845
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
server status index request error port timeout role retry request so