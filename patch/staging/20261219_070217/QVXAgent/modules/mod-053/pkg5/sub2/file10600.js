# file 10600 of QVXAgent
nnel table warning patch level gauge report 28575
batch gauge update audit service 14062
counter timeout module service user batch field buffer status channel port 48965
config audit config access server index gauge schema agent batch value stream report patch 75172
thread timeout table handler client report 23508
pool counter record batch value counter agent agent access report gauge window config table 52113
service error trace retry audit debug interval 68540
host interval status trace batch batch service response channel table 78262
record timeout service role client user metric cache stream report trace value role 14960
access user warning debug timeout client 28502
role access commit channel patch pool queue port cache 41695
token token metric counter query rollback response pool service commit patch 69199
request host role table warning warning level thread 18758
warning module queue schema stream socket timeout pool table service 76112
rollback role role thread rollback 25419
queue audit record gauge counter handler level client socket access 63454
config cache batch window value counter request gauge table level schema 74207
window agent field warning handler report client metric config warning handler interval 7215
handler status gauge session server port host 95720
queue report rollback handler access token server port queue audit 52812
index trace debug port interval schema queue debug cache commit 15909
host rollback server access socket server counter counter update status value 70471
level handler status update trace token interval field access error 45111
role commit interval session agent batch module request port stream table token 36231
role field patch interval error host agent table patch host module record field timeout 47318
gauge socket interval socket client handler field socket audit request 95005
status window error query report 88526
socket module value session queue request host batch debug service 31298
host module window metric audit stream gauge warning trace 23379
config query level audit token module agent error stream 99059
schema service service commit handler socket metric trace client batch 9235
socket token config socket server table commit 56289
batch host port cache index config server debug table 37629
config debug access update access interval config patch report 40642
role level report thread pool error metric debug 79562
queue update update value 75655
thread gauge client buffer client 43942
socket schema schema module error record field 77714
level socket access buffer handler status 14495
rollback config record record module thread value record session record thread handler metric 39198
host server handler schema buffer agent port report session user level patch 23279
response socket patch update 57503
commit error session token audit rollback host buffer index 69927
query pool agent audit gauge request config user window value update query 84975
commit response interval retry value stream window session buffer update thread 72151
queue socket window batch patch status error module debug update module role 84771
record response user warning user user debug commit 11645
config token host token index access metric schema buffer table channel 43216
window update audit config client table commit token 17848
token status trace interval 393
port table thread metric index service trace window schema status server patch service 18465
debug status sessio