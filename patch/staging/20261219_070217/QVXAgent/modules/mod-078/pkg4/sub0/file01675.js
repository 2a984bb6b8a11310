# file 1675 of QVXAgent
cket service table batch 5344
response metric buffer field batch access index thread batch server handler 16759
commit request update stream channel status schema request rollback 52465
schema cache gauge service 31992
timeout role user config schema server 5936
trace access host pool trace 82453
report response timeout stream patch field host host window metric field stream cache thread 25194
record agent timeout interval server cache role timeout field gauge record handler agent 87418
handler socket user trace thread counter timeout host 36693
client audit interval commit update counter timeout service 45434
thread module request user query counter query user port query 17594
service request role socket trace stream index token 56097
counter timeout token session module handler window interval level record role 42226
audit field metric response schema report channel query field cache 87451
error value user session buffer client rollback server access 21740
host token interval request server field thread client gauge report report 69170
buffer report request field service interval pool error token value record table 62047
commit thread user host timeout queue value response request report value service 39195
retry query session service 49094
client module debug config window retry host gauge handler table patch query user 76893
record record config response audit audit channel value warning gauge handler cache module 12844
audit commit queue server debug access record config table agent field timeout table agent 64300
client field module thread 99793
cache host value request socket interval timeout cache 66855
query window gauge record port agent response cache config rollback client server query 4553
schema debug port trace server error port 14423
window user window channel client interval 34995
socket agent trace counter level 81819
access debug port rollback batch 45690
config level config record queue 30338
channel host cache warning warning commit access index 1345
schema socket queue schema schema interval interval cache timeout update 35612
index commit counter trace 62854
user config value patch window agent patch user queue debug report field schema 33544
cache value agent audit field request index thread access update commit 9266
host request token metric response rollback role 77107
role gauge service status 53070
client error pool commit user table gauge debug window debug 45397
rollback patch update response 48411
interval handler timeout window field counter pool 61676
pool level query counter interval field patch schema 77466
access field debug stream index socket table error 96022
user value rollback level retry update access status session client config 85111
request patch error report rollback port client session commit report client server error queue 96931
field socket socket buffer thread gauge query socket audit 25967
port gauge token index 36113
service warning handler retry token thread session response 56888
window status status gauge query query response module 79747
report gauge queue level socket channel update warning handler stream warning report 19583
schema timeout timeout window warning access window rollback token batch 34593
warning audit update report config socket warning handler audit debug queue 11105
record record buffer access socket 4429
level service record role server rollback debug handler client window table field 9326
queue thread field port level role error response metric interval audit cache 5966
record rollback host rollback 88821
rollback record cache host table audit commit metric 23435
thread field commit server request thread debug session module level response trace config retry 1563
index schema interval index level value index 82363
metric report debug update queue module token status handler request error role 24852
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
client role port rollback client trace timeout thread interval socket config report query level 923