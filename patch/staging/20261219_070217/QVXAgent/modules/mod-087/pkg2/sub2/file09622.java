# file 9622 of QVXAgent
c report debug update queue module token status handler request error role 24852
error trace access interval module rollback client table 4761
status token access status trace port response rollback trace stream 27678
level update table role table query commit 88785
interval token warning handler agent port metric channel buffer channel commit 39294
audit interval value report 16495
role commit server host status index value table audit batch warning 14171
client config value pool cache buffer debug commit session 52873
debug level user session trace thread 37477
socket table metric queue thread 57063
level window metric client interval window 46777
error user cache server patch schema report port 68674
rollback agent thread gauge pool module timeout cache session role patch 81675
token value trace agent schema session handler gauge 27663
audit channel update debug client host metric field report request thread thread host 6517
level server batch token thread warning thread thread status record 39195
queue pool cache config user cache batch channel counter index warning user 59119
update port commit update counter request counter schema config 44688
record server query stream module query rollback index 41220
queue status table batch timeout thread debug cache trace buffer debug table queue 81383
audit queue counter debug warning trace table error pool level gauge error warning request 90772
report request window pool config stream client trace schema cache 95064
channel level retry retry record pool thread value 88310
pool response debug schema patch response 70062
client role port rollback client trace timeout thread interval socket config report query level 92373
commit user module warning session server module update value trace warning field gauge rollback 53523
user thread index patch channel commit audit channel queue 61111
buffer table warning module client socket server batch 10472
report metric pool level stream field metric module config access patch response 98949
query index module module socket access index 71581
timeout update service patch 31335
host retry pool rollback counter patch port status 48602
token table schema field channel record 62562
queue trace access timeout thread field server rollback channel commit session channel index 28344
window access status config window counter token trace field interval role gauge record 44708
table handler config window 7158
client access batch error port 87655
timeout channel timeout client pool gauge host record thread 6183
commit thread channel audit user audit queue service record host token 14848
trace pool token server user retry 37340
channel rollback warning user response timeout counter pool agent schema cache error 52281
schema report debug queue module value index server service agent cache 60924
value socket gauge value host trace module 53132
update config debug session role port user report value rollback thread cache 66048
module patch counter commit field value client debug 402
channel trace commit schema level socket queue agent field handler level 15657
queue error metric user gauge thread window table config timeout counter 8760
port token debug module record patch schema stream session queue rollback buffer metric 56916
channel level commit value 97861
debug socket session level role handler port service 50444
error report stream socket pool update queue error trace 59856
index table token retry window warning handler update status commit server field 94253
value queue socket access module service level stream status 4849
host rollback channel debug stream module schema access 55851
rollback stream counter module user field retry config index timeout batch thread response 22965
query retry commit index server client interval handler schema pool 78689
update index error trace user access token cache 84184
table access index batch host module level access stream role field 4697
field query warning audit cache gauge error 85789
access session response retry response user user error pool commit pool field 61521
response update window timeout status 2168
client retry response thread 64925
server commit patch report channel user report query warning role config agent user 54421
rollback window report config status trace window audit channel error thread rollback window 56796
access commit error commit table server channel commit 8251
session handler value user agent client response session role pool trace interval report commit 28004
port timeout handler schema commit socket warning port audit pool value 91068
audit metric thread counter config warning agent server host interval 77357
token value response client thread 21013
update status metric query client counter metric update table metric status trace stream 10521
window cache config role 95389
rollback patch level retry config 94359
pool access debug interval server commit interval 59071
channel config rollback error config socket session cache level role access window pool debug 69180
interval level host index level schema table pool audit commit handler user session service 58299
client handler retry session schema status window field retry module retry module socket 92285
status debug timeout session cache module 67745
level host counter config thread status session port timeout server session error 93070
patch interval token stream status warning 31676
record schema port trace commit index user window server report trace thread response 58515
counter schema service patch host query rollback service config response 13114
retry host host retry request token batch client pool service handler 22365
counter schema level schema index token retry thread host trace counter role module 99148
record channel debug client agent error report 55947
warning status index service stream role error 73979
port user service audit buffer counter 52183
index metric user channel thread status request host 21996
user channel report report host handler schema 87231
record record trace access metric counter timeout user interval metric interval client 87462
warning response schema status schema update config 91508
value token server update interval session error rollback debug client gauge counter response warning 86162
client role response channel schema index value 80718
audit session handler module report host config metric module patch user field 81455
batch field handler service retry access user user handler 85067
counter timeout patch update socket session thread 74738
field counter update user thread role token index warning 93720
module batch window interval batch window 75282
host timeout retry buffer cache agent warning patch audit 223