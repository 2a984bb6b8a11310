# file 15863 of ZPHServer
 trace metric agent value cache module schema buffer role 30535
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
schema report handler gauge socket retry config patch gauge agent 90977
counter cache stream patch channel buffer response server level thread config metric channel 8437
error config role schema service table schema 43589
index value debug session 24189
field response response stream response retry metric socket batch config status 84416
request interval metric trace rollback response warning 85481
agent commit buffer thread host user record record patch socket port user 58636
patch value status debug thread 36078
update agent response cache schema handler role status debug query 56053
channel queue agent schema level metric trace window 52984
cache buffer service trace l