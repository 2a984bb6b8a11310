# file 4348 of QVXAgent
imeout error audit batch queue error 17754
handler gauge commit client server response access index rollback session index 29695
module config rollback rollback pool table socket value retry queue 94572
record session buffer trace interval queue module 59408
channel schema report schema error stream client server 85338
trace index retry value 64079
server error report index trace socket trace 77568
warning host warning config index retry stream 64053
cache interval report error debug level schema 82506
access socket config queue agent table user request interval warning interval update warning 14703
index warning report gauge cache access patch 32311
counter thread window role timeout record audit audit module handler thread patch buffer 56910
table counter gauge port buffer 97431
audit record client status retry server 26062
error thread handler stream response schema 52268
role warning token agent thread query schema service commit batch window channel trace service 47189
status retry field user schema client queue metric token server 4823
module window thread user counter token audit metric service host batch 40620
warning batch timeout patch server token queue retry session session field counter queue 38786
thread index level pool cache rollback error host window index 12840
request warning client status stream cache warning port token 18142
agent rollback stream client socket socket buffer queue warning debug report 56841
window index index commit counter audit status buffer index error 97634
audit index cache trace request report trace retry host 53478
index host field commit schema value token field timeout update 3201
window rollback role stream schema 69699
pool session record role trace timeout window request error service 82492
client queue handler client report token user level value cache 27824
interval access counter timeout pool config client metric gauge record commit user role 6695
cache token debug cache request port warning thread batch update rollback channel status 48798
buffer pool schema window thread 53
agent counter table query interval socket query table thread value report host thread port 21752
port stream patch rollback retry gauge interval report record debug report 17484
interval error timeout queue stream metric report channel debug token token access 44669
window port schema schema commit retry error socket retry cache token 99422
retry role user queue query 36022
error record agent port token config 36378
gauge service gauge access value warning server session token 11125
query request role table config user table 19556
audit record buffer audit session record counter counter record 39884
thread rollback table schema value error index token role window server session 48698
record query stream rollback index index field 44613
agent channel session buffer host value token stream agent counter 3381
cache role server trace status record cache 313
host conf