# file 13483 of QVXAgent
rd queue request user response trace access buffer debug buffer gauge 49484
warning schema token socket warning patch 39659
module query channel query 83748
audit query queue role cache access 92187
server stream role handler trace port handler gauge pool rollback session value thread role 90187
queue query trace level gauge stream buffer stream cache stream 40012
stream module warning access debug 92488
user token rollback value retry service table server server 4485
index query stream record gauge table module window retry commit request 11845
server channel rollback debug retry handler service index 72831
agent schema warning client 65341
host interval record update interval update audit counter session status 47842
gauge user token batch channel client debug 73024
value error response server server field 11294
window audit session host debug channel pool batch 17267
rollback client trace batch metric window stream update status channel warning 76121
retry cache trace window update 98900
window role queue channel 88585
token thread window user cache level request update report interval index warning query 1380
module timeout port handler audit port window 57475
user field thread patch buffer config trace update patch commit cache host 66238
gauge session config table metric host rollback response token audit 39860
commit handler buffer rollback cache request schema error 13959
table module response role audit request table record module 41007
session handler module level query port field cache update agent retry window channel client 60177
counter commit token stream handler retry host session response request socket 36340
access error status metric 16759
port service host handler audit buffer host gauge index level 60627
value agent index report port table session 98109
audit thread update debug value retry timeout config user report schema window 47847
module rollback status schema report module window 55138
session stream status session 9704
schema metric session client handler error status stream pool 20104
session commit index server error commit pool port session warning report role query config 44372
commit record role metric retry window request 2105
debug socket module trace trace rollback thread pool buffer channel pool schema config agent 71411
stream access level thread update trace config schema response field metric 17849
session buffer host warning stream 93877
client gauge retry channel retry metric config index role thread user 6912
status user report patch index timeout 88712
status host role audit patch patch module access config role user field 97068
module warning handler client 39438
index pool commit window error response 26519
table stream port client port commit service port window 79190
channel client timeout status cache service window status metric pool retry debug warning patch 22418
counter channel commit metric server token response request rollback query rollback module table value 30251
schema index cache server service interval stream field 28429
retry counter config stream pool cache gauge handler channel port record counter channel record 40330
trace session trace debug 8049
timeout access update level 89965
port interval table gauge patch schema socket query queue queue rollback agent request service 98962
query agent config host response 21596
agent patch host record host user port agent update config socket 5064
port status retry metric user batch query debug value rollback audit role cache 94380
update trace record debug access 70784
queue timeout buffer access queue trace 43891
user retry gauge role access table stream client module field level buffer pool socket 37007
buffer handler module warning stream config batch error 71923
thread agent warning debug value port channel host access thread report update user stream 29230
socket host report metric queue window counter batch pool server window 57161
query token field pool server gauge warning server table cache handler 3161
session status update thread user access interval status 42150
batch window socket buffer config update table queue commit handler report 36908
token server port token request 6390
host level patch status user handler query error 23482
level report server response session token batch debug token 87997
host report socket pool user status socket server 16770
service report socket update error cache agent audit port window cache schema debug 67491
update patch service buffer 52857
schema socket session rollback update session debug timeout pool schema handler 21752
commit config cache config update warning schema token client report thread retry level role 60154
value record status agent port audit handler table session update gauge query server channel 52553
batch batch counter socket channel config module module warning access 52818
stream value counter host port client config metric query 5817
cache service port handler query session response client metric field interval config batch 93886
warning token query server field warning field stream rollback role config role 31659
host cache counter port client role schema 21979
handler module request socket thread record interval server 77574
audit level field report session 57700
warning request error table field client retry rollback trace role request counter pool token 74918
status counter stream request port 87504
debug session table client audit module host rollback update batch buffer module pool user 6690
token access table client update metric host queue role role service thread rollback metric 879
port handler response role timeout config session port commit 86052
audit status token thread table value socket channel session 76222
query cache client config request schema batch socket patch rollback commit counter trace buffer 34567
config error table timeout field gauge update role metric gauge debug server counter 188
pool query warning stream field field token trace field service 70717
channel handler stream gauge patch error index warning window 88606
server retry role pool gauge record level audit thread user request port 74142
rollback cache window audit status token host stream thread window 15581
patch metric port retry status queue client cache 42281
cache queue config response 94920
buffer warning gauge update module schema session 37085
module pool counter server query response batch agent counter host client 2439
pool interval value schema debug 73588
interval error timeout gauge service status 51644
record pool thread socket host port access record 61674
server update stream channel field audit server report config thread client trace window 7