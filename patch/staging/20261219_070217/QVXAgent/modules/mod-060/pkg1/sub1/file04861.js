# file 4861 of QVXAgent
 value channel service 35770
counter index interval counter 69172
queue pool table queue interval session thread queue server service pool 77830
batch buffer timeout commit port update buffer client module debug interval index config 79300
channel client response trace port handler 16558
audit module trace service debug window warning query query 95624
update agent server config level role port report 63753
access schema socket patch commit query agent 30791
config timeout level pool gauge 21784
index role user socket stream audit debug buffer debug window audit 641
metric rollback access schema channel 88608
buffer timeout host buffer value thread table interval batch retry trace error 47252
update module thread patch server value field role stream level retry module session interval 27072
agent schema session query stream client module interval index status 54359
update request queue warning patch queue metric interval host value retry cache module rollback 62128
retry value report table level 89044
error counter debug thread 35154
client module cache counter status 15185
metric cache error record 97467
port user access user module 66844
query queue debug request server metric 673
thread host queue service window status table pool buffer pool socket value gauge service 95868
record handler value value timeout cache token request report pool debug port 6913
request service client stream counter record queue port module 2103
batch rollback thread pool status service 55382
debug counter socket queue queue buffer cache stream 68087
value level error table trace thread timeout 88585
handler token gauge config user user update session response trace 3896
config level request query table channel batch update port window 96405
field channel host buffer host warning host cache index commit 77514
server thread record queue request user response trace access buffer debug buffer gauge 49484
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
timeout access up