# file 17354 of ZPHServer
field query cache window schema stream port retry index config index host 70217
handler agent report table error value error timeout user config field index 86919
role user schema access role 92780
update session error stream metric error queue schema timeout 33560
handler batch retry timeout role socket cache error role report service 18804
gauge level token query 45907
status session report client query handler field handler token 35004
debug handler retry level window report commit rollback host token window interval batch retry 80941
token counter retry batch handler 44755
record handler rollback request update table record token index host token timeout module 7509
request window channel query index status report token cache 51319
table record config module module value record metric index update queue pool queue gauge 48261
table metric config channel request retry patch stream 48473
session rollback commit timeout audit buffer 75686
session schema status session retry timeout session gauge thread level debug 92127
response metric pool user response update agent batch counter timeout pool 12483
handler record gauge schema index field channel status 61521
interval interval module channel config counter token module patch port request 13678
batch timeout report warning commit retry report service response value role retry response 38696
request retry retry pool report token value value token batch role channel module 27748
module rollback window trace timeout access socket field index session handler 90823
value counter queue report 36167
socket update rollback port client service access commit module service module 30916
warning batch thread pool client schema timeout 24536
cache error warning socket service warning 81549
handler stream token port trace response index buffer debug 32708
pool pool gauge interval service host access schema request stream level access window rollback 4925
port index agent record user patch debug service report index rollback 95935
handler update request buffer commit debug retry role query index status warning level 9014
user retry retry schema error response client batch user counter table role table status 39623
pool record host trace buffer thread 97046
table update audit rollback table status token commit index client counter module level retry 80225
metric handler pool client field batch patch role host schema 71281
thread warning pool token handler handler config user port user commit status gauge 92327
module counter pool batch 50061
socket role client gauge warning patch token queue 40971
channel warning config queue channel audit buffer schema schema buffer 76053
user server stream buffer timeout stream session thread metric buffer module thread update session 84398
role access token counter 47905
patch channel field buffer module record index access 52548
request counter update thread 76021
service host report schema query 83268
update buffer thread queue rollback metric response status batch handler 95895
table update commit field patch socket record 4269
session debug commit cache access queue service level 70840
trace service user audit warning server gauge queue counter schema token 78604
queue level access agent cache level audit response channel 2692
retry error level window rollback report schema 98086
commit queue interval timeout client queue report trace timeout report thread queue session thread 98615
field thread access metric status rollback role config table patch 18316
us