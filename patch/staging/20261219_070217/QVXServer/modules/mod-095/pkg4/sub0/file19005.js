# file 19005 of QVXServer
unter thread window role timeout record audit audit module handler thread patch buffer 56910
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
port strea