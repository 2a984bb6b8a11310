# file 4827 of QVXServer
oken port trace response index buffer debug 32708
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
user patch socket batch counter request counter gauge index audit batch thread token index 14464
field pool port table role commit debug field record status 86382
window level thread debug module 62252
handler index agent server agent field report schema 87890
patch queue trace stream schema record status commit 6896
field port socket index response retry schema audit counter queue queue agent timeout 82885
debug interval patch service cache service socket role debug agent stream thread session 40130
client schema rollback value query token module 93321
response