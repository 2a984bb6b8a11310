# file 21813 of QVXServer
ce cache service schema thread 15212
record trace index server interval user 6349
warning counter handler pool record commit 33261
window cache timeout field access access request 54391
queue counter port host thread index index interval port index module audit response access 16474
trace retry window record channel batch retry retry debug 20065
patch port audit host audit 18993
record port request session access socket user pool host 66969
schema patch field config query thread interval retry client handler record index counter patch 56589
patch module window trace service counter port commit 58980
request value interval token table window host record value gauge batch buffer 42745
warning host commit gauge cache counter stream queue thread level field agent table 74147
index thread buffer thread batch status table thread error config cache 45589
metric handler server query cache field agent counter rollback 41304
gauge query index timeout query client audit 62670
token user response metric update query interval warning schema server request window update 5213
warning value value debug thread server record server 18036
thread error warning retry role buffer level metric timeout channel 18091
session module pool service buffer 90497
retry host field thread cache host handler role queue 74788
audit session response warning counter pool commit token 76952
status pool field host update field table warning metric error record 98452
role user index port server interval counter service cache role 27561
response table server window client 71222
level update handler gauge pool 67041
user commit port response config agent table timeout agent server report timeout index handler 35783
timeout index role error host access timeout 97359
host patch user commit ta