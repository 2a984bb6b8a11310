# file 20929 of QVXAgent
0291
timeout record session response status update thread query token record agent handler socket channel 36990
retry level index stream error module value timeout debug pool commit channel level 66889
schema level token field queue server session metric gauge user session retry server metric 79003
agent module server window level status patch batch 26209
config port buffer report 32544
cache access rollback module stream gauge commit pool field server level 93973
response socket request update access client stream update 4800
queue rollback debug client stream query update 8465
stream index socket agent index service trace timeout response session agent 34111
response client field value counter access debug response queue audit request table 6362
access commit server module config counter interval index field 72016
index warning request port table user port socket response query audit response role stream 28765
token update request queue 60248
port warning rollback service stream host token value client server 33558
role index access socket 26087
session user request counter rollback 88930
queue handler module buffer field status config session pool cache counter queue 61059
session trace gauge stream index role token report query value table counter response 41980
debug buffer gauge batch gauge stream query schema 59548
window session timeout thread trace 44400
socket module audit field trace report role query session port stream 43696
pool report query handler gauge port buffer counter value error gauge 84104
queue level report client server service request queue 1825
thread thread client thread token channel report index queue queue commit record module response 79215
commit queue report config server timeout module timeout error 64502
config config socket timeout 41648
cache role module warning commit host request error 7722
record record channel socket window window interval schema retry window gauge query status role 99973
field thread value config response record window patch channel batch socket 39881
table status socket response schema user role update agent index counter server 79051
host cache patch cache field query debug trace service request gauge 72175
service client debug buffer 49321
module interval gauge audit 28706
cache session role trace 9005
trace config audit audit server 21207
pool cache token channel window stream queue table warning role warning cache 1477
stream buffer user batch port rollback port timeout 47078
trace request token module 3268
field rollback buffer patch metric buffer retry 56951
module pool request error handler 53475
client retry value module module index queue 15902
warning request report request level status retry retry value session buffer 76039
index cache record query level module window error 93324
thread socket agent window host 56519
host batch request request stream queue retry session interval metric rollback role response query 2338
audit session patch retry queue user agent client debug cache batch 69472
pool channel commit server handler metric 89073
status status client report table port level stream report buffer debug interval batch trace 42607
status channel module client audit trace client debug batch 10003
interval rollback retry agent interval response error handler batch update trace agent stream 51461
agent buffer channel table report status session module 59831
config gauge timeout update metric record client module index record field agent buffer 96881
channel rollback service schema 1045
socket buffer channel handler table token batch pool queue metric timeout metric access report 11636
agent thread retry pool 70030
query metric timeout session access timeout agent query error 81781
timeout schema value value level level config thread gauge server level batch metric host 48140
debug debug 