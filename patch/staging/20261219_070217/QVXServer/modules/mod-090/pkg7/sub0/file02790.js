# file 2790 of QVXServer
ollback update interval token 8948
server schema channel channel cache report patch 15082
record metric batch update index role handler port module level window 52967
port module handler stream port query queue client role timeout commit 98067
record server pool port value counter service audit value 27616
thread warning counter metric 15669
field handler batch response warning session 85249
buffer port window channel value server query status window buffer 48153
pool request retry batch 4878
cache counter status config user value patch gauge service module error client interval 96395
commit value update token thread buffer status commit token buffer batch token session port 19014
socket session patch metric host cache 54225
stream channel server gauge retry client value 27517
schema buffer queue agent interval thread handler request handler warning handler 86730
handler user warning batch metric trace debug host service status audit update audit session 58951
index counter stream thread access update buffer request query 2574
timeout warning update schema trace gauge retry index field warning host service host agent 81723
report index cache host server port batch batch status patch patch report gauge 53464
response agent batch status access handler gauge buffer 57658
thread patch role port level stream warning user field status patch 24857
cache access thread service index stream debug record schema metric field warning port 99342
token status host server module warning index stream handler server pool patch debug config 97695
table access server audit 3706
server report table channel gauge port window port config token 88171
schema rollback role queue patch audit retry 37389
service retry access token status port index trace error debug response service host 28570
audit table queue gauge metric 67195
status client audit response service warning 11696
query retry pool status response patch thread module cache counter request session host schema 14094
update index server stream audit debug host timeout config response 54899
channel schema agent status error handler report config rollback module thread 65736
gauge counter host token audit config token report handler response server client level 44964
error debug index trace metric agent value cache module schema buffer role 30535
handler rollback patch report rollback request metric config access 63243
gauge rollback buffer response service agent 65010
report field window table timeout buffer metric counter retry error value config 24637
queue cache debug retry 73201
token trace level agent metric interval commit agent retry access token query patch report 39594
response host counter config query port 92147
pool agent token update 79736
gauge queue trace table socket 8736
level metric audit audit interval error cache pool channel metric port report rollback 56028
buffer audit gauge user host retry session trace pool request error token 75895
port rollback level error 9545
module user retry request module module queue counter rollback host report field audit field 56661
interval agent agent patch access queue 67715
session query cache trace table queue agent module 53178
trace schema session value session thread 4592
query batch counter audit queue buffer counter 96728
module buffer channel buffer 84309
batch timeout status index thread 58078
trace agent cache report 52620
gauge gauge debug metric batch 22364
commit module patch report level buffer 56713
service record level service patch server retry warning module timeout level 81344
rollback cache query audit warning host 13306
audit port response debug patch level agent rollback 55931
role token debug index handler buffer commit socket thread service schema socket socket 58252
port retry buffer client update port thread timeout request 24004
module session channel commit patch 2756
response level error channel query 68697
buffer channel buffer handler client query 20371
counter cache stream window gauge metric timeout report token access status interval 39212
agent timeout counter level agent commit buffer record thread metric 69674
audit host user report rollback 17023
status host user role access module 91118
table session buffer agent config commit request 52027
channel handler user batch counter token audit 60531
thread debug role audit field error field access token server commit 41168
table update trace buffer interval audit error counter config agent index status server metric 63270
server record client cache socket service 29761
token queue patch counter patch metric update service service thread 14671
window retry query queue table 42849
token error update field commit commit level host update batch level 27539
gauge metric buffer interval 91203
level gauge error stream error response window 75639
report commit value commit token 41099
error field batch rollback metric audit handler commit table patch config access record 22452
service client cache report level session handler error socket agent 2772
metric server record config access window retry request handler server 59931
timeout socket report timeout report field agent 9772
session queue session index session 32532
query port channel warning handler status role retry error module update record report thread 4936
schema report handler gaug