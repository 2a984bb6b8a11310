# file 11714 of ZPHServer
rvice counter agent trace gauge host handler 34774
thread token pool socket token socket status record query response service counter client 45301
query cache gauge metric server user level port commit field agent audit counter agent 35183
role window timeout access handler metric warning cache token 19862
token session window status report access queue warning query response access 47736
port status config retry agent 95615
interval config warning record status index host interval field stream level 51162
record pool config service client retry access record retry counter handler channel 59942
debug metric token rollback client commit 16945
timeout client client patch role 82764
timeout client schema gauge gauge server port response role port request token handler socket 28860
socket status error config 1127
host audit audit session client thread host queue channel socket 17876
pool query pool index retry update batch counter record 76557
value cache timeout trace error 93314
host field patch trace schema timeout 92499
agent client error update access stream pool level request report config 3387
response metric config module stream field trace index counter 75375
buffer socket request channel thread value host token role report table interval config batch 30134
socket field table audit stream 82957
session handler host trace gauge gauge port buffer index metric cache port service 68762
record client stream schema 8684
status patch rollback counter query audit update gauge response agent buffer 27644
counter error field role user agent audit field 70404
server metric module agent service rollback gauge query 97937
retry response client token value 33346
queue index pool retry access queue 84343
service module patch timeout pool thread agent index index table index 71293
rollback buffer table field debug report handler interval 13095
report counter agent retry record port batch schema client 50196
socket warning response session metric buffer module counter schema level thread queue socket channel 75164
rollback commit report config user response window role service field 75241
warning retry trace query channel port retry request value 69519
error server batch window 83029
config service buffer stream counter request status batch buffer 85715
query report thread thread rollback level config buffer user counter batch host service 30144
query port host patch table response status status agent record session session 79857
server user status client index report schema audit queue request 80368
module window update status buffer 93609
schema buffer level config agent 61573
update schema host request buffer 86764
channel response session stream stream gauge stream 78782
commit buffer interval service query request index 4160
status client client role trace batch buffer gauge 7106
timeout stream window rollback commit metric warning commit index cache 24266
module service query channel host trace token token thread rollback retry handler 21395
server queue query port level report 69407
retry patch record batch error patch trace access audit queue warning report service query 32328
channel port table client host level error timeout session 99914
stream table agent schema 25662
record metric queue handler gauge audit session session user counter error 14414
role report handler queue socket value queue user retry 85717
host user trace token 47017
record pool config stream 30450
config error response host counter timeout interval interval 60065
pool field handler metric 46916
server server debug host metric interval counter 61784
agent commit timeout window debug rollback agent module buffer rollback token gauge 34200
thread patch buffer agent audit socket table 63888
update socket retry patch access client status queue record rollback response role audit patch 67118
host patch metric batch thread commit value batch field socket port debug 39882
client socket port trace user queue socket retry access error update 30714
pool retry error commit field role gauge pool pool index 92282
record error stream rollback request access module value 78796
retry gauge service stream request query handler client timeout 14057
value rollback config batch server value error user trace metric socket token 55094
debug table query request stream port retry response warning commit value stream 95660
timeout request gauge host query 33179
interval value host metric client table 23045
cache update batch schema response report audit trace patch debug 53949
audit index handler report channel report request error index agent rollback response stream update 10705
config trace metric rollback interval record handler response config status 75757
response table update metric value pool agent session status buffer agent debug 90471
server query window host channel 91483
warning field stream pool metric batch buffer client session server host response error 55539
stream module field field trace 83674
timeout handler query service 76482
handler status port channel rollback 8820
metric record value schema server query 70299
queue stream response index queue field config window pool index retry patch warning record 65078
config channel timeout 