# file 8653 of QVXAgent
er warning index report metric role pool retry debug 15229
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
timeout batch user response w