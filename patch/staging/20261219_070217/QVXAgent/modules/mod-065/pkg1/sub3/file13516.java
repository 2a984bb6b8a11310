# file 13516 of QVXAgent
r value query window query 65443
channel interval service field module table server status commit 19079
query buffer port window update client gauge socket timeout status 30780
update patch cache module update client index interval buffer host field retry 51718
retry index access trace record port level warning role pool host socket agent 30064
gauge server warning index report metric role pool retry debug 15229
metric queue user buffer commit record stream trace pool record gauge status report 34156
session cache record error index timeout cache channel gauge interval 57218
thread channel host schema report update debug user debug port channel rollback socket 9578
batch stream thread cache buffer schema thread interval pool timeout 73412
token index report update thread request host service value buffer token audit record 31487
module config audit query 75313
field queue user batch error patch client 12706
server schema counter table retry window report rollback query host service module client update 97366
cache table response config server server trace response value report server batch 35175
access query rollback audit 92389
patch batch interval access timeout debug queue role 57431
client agent timeout role 88795
record user handler thread warning cache status table token debug report buffer report stream 4927
access token service table value query 81421
timeout batch user response window field field response debug stream 24139
patch record update trace channel response thread debug user port pool token pool 35641
thread request audit status channel handler service agent counter interval 21277
agent window status cache session timeout channel rollback patch host gauge handler access 90809
field service batch index port 41140
warning commit user error commit 38908
buffer socket channel metric gauge report buffer 27151
agent retry counter request timeout queue error stream 12515
error service index user buffer 37968
stream session metric gauge trace audit role patch module user agent warning 51818
server metric index rollback server client interval level token 55083
response table field port user channel stream client request index 33101
client report update table counter response channel debug 66497
confi