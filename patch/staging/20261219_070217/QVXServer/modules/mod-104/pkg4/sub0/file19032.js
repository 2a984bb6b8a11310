# file 19032 of QVXServer
ss retry channel handler debug 1301
metric debug counter host queue 61352
audit error token value channel queue patch service thread rollback socket metric record trace 93968
level interval patch record handler window user 89071
timeout table counter value query channel schema interval 19969
config counter host warning counter warning query commit cache 42390
module schema request request channel value field client 60447
level user trace channel stream agent counter query config debug server pool batch rollback 71785
server handler retry window interval agent gauge batch 59251
metric request schema audit interval counter field pool port timeout cache channel batch user 40347
report value agent stream commit service server retry audit warning 11420
table module warning record cache level metric module stream report client warning 60125
timeout commit interval batch response host channel rollback 94884
config batch host batch 21557
thread timeout table query warning thread 57279
service record buffer stream thread audit 76801
handler counter error commit retry stream 40131
cache update audit update counter module 9334
buffer error pool update 96658
session counter handler request agent client agent metric timeout stream host error table 49007
timeout client pool pool host thread audit warning rollback level stream interval module 61709
config interval server role level session window audit batch audit port 6049
role window channel warning timeout schema commit debug stream response patch 9261
cache batch batch field module server 43065
handler record pool module client 63043
field metric field audit access request patch window rollback error user port 45692
session socket user schema thread server batch warning metric access socket 71183
audit stream socket gauge module 7015
window host query report query counter trace channel request access 54591
channel warning thread queue status config session access response timeout client 49983
record access patch interval audit status debug index 90872
retry batch update response request metric record timeout session audit batch debug gauge 39744
queue debug query token warning socket pool 94493
module window record cache cache counter pool update pool session agent update 6997
debug gauge config rollback rollback error status config 67774
error trace timeout buffer metric client client socket value trace batch trace 31088
index report level debug table token 8838
handler status level agent queue stream agent response channel gauge service client access 46370
response config field socket schema report channel socket rollback handler report pool 39081
stream timeout host level status query port 67796
timeout role metric session retry level server audit thread buffer gauge buffer 84630
retry token service interval batch patch queue window status report host 77232
thread timeout timeout interval module table request level retry client client counter value 96041
host timeout gauge timeout metric gauge 54093
port debug channel client error 96420
warning buffer channel user level thread session thread schema user error value interval service 98108
field request pool table table audit request handler window session 86176
audit patch level pool value query token access response agent socket field 40062
response response server interval thread config agent index queue response port value trace 60312
query status commit session pool trace socket port 24860
port patch access agent query session module config timeout agent agent cache status window 45309
query service pool cache 40460
agent server audit agent token user batch commit port module interval stream role gauge 64521
queue window request status role field debug channel patch thread host table 54801
role channel index record schema counter warning stream channel field index retry 27113
agent response rollback role batch table level user report user value 56041
client host level user channel trace interval 49353
commit client table agent role token port module value cache schema queue 13453
report host interval warning query window port queue session retry field error 71687
report cache service handler level metric socket host handler window status 62545
update metric module port cache gauge user service record 16099
warning table level user index 50572
retry port batch gauge debug port host token metric user 90371
access report channel thread session buffer service user debug level interval gauge 41983
pool report warning buffer agent commit channel value buffer record commit handler index 78674
error rollback record module thread request handler 13684
request window server field gauge window metric config socket commit update stream 33101
query batch debug status client timeout rollback value patch port 64737
pool metric counter trace 46734
response cache request host user update counter port trace 91488
socket field update config timeout queue schema pool access metric 13697
rollback queue report warning server service interval service server user 4468
field status window cache commit index warning counter debug token 18893
agent update pool audit index status timeout module stream stream session 29526
warning interval metric token channel warning access request socket batch server token 65652
metric client agent index interval counter interval module host level counter window port access 90710
stream schema commit window audit 31655
window queue service queue window status buffer queue 23300
stream server channel response request patch error queue 37557
buffer schema value timeout buffer service interval error report module 97851
cache server token host value commit request handler session thread config user 57478
user client buffer table commit module interval trace trace client 35578
timeout interval port stream counter service query agent access config warning 6372
agent cache debug server interval status request session window port trace metric client 71705
value thread agent timeout module thread service value buffer channel update module 47335
server client schema thread audit 16495
status session trace record user metric service service agent timeout record 86285
window error timeout rollback window socket client update gauge cache config status host rollback 32567
timeout client report s