# file 23613 of QVXServer
dule commit stream 21265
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
update commit sta