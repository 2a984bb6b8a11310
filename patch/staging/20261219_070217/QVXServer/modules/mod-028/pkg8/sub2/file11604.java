# file 11604 of QVXServer

thread session role token config report channel value request module config batch agent client 97971
buffer access table server service batch agent socket stream retry rollback token trace token 34917
report index index session 53919
port patch value patch counter 96156
user agent patch server debug 50723
server token channel session window pool response 60314
session trace request agent handler level table status schema retry 3463
pool metric commit patch agent debug stream config update record 60383
interval thread window counter window thread query field debug counter status schema module 80509
schema schema trace pool stream client 53358
channel record trace interval access status timeout error handler warning 73055
table query query patch error port 83042
gauge client commit value agent gauge table request report metric warning 19020
access timeout agent session report commit service channel timeout host socket config 68927
value status queue role retry 17429
config queue status session level stream warning metric trace channel trace update trace channel 73380
level counter retry user rollback value table value retry user pool module counter queue 35051
index query host access counter response interval 63516
token warning value trace schema 53403
module record gauge level window schema buffer service port server schema patch socket 15984
report window cache channel warning update value query status query metric query error 44341
query update counter batch index query pool session request gauge config retry 49777
queue metric retry agent index timeout table host access batch warning query 86590
client field commit update error schema response token batch debug request window value 60115
config buffer window level response response access retry channel 34780
record error service response handler agent token queue update gauge client 55904
table queue rollback schema module 66997
queue queue access role channel pool query token record patch 35212
config window table gauge token audit index metric 79547
request field error commit table window queue service 60862
service server agent server gauge audit agent error port response batch session 97232
field config record retry stream server 76981
agent field rollback server gauge interval schema token retry debug record schema access user 80503
module config table agent access schema 84925
agent value queue queue query channel 98946
trace timeout batch patch queue host timeout report 12939
access stream index rollback audit 59418
report stream response interval error 10432
token warning deb