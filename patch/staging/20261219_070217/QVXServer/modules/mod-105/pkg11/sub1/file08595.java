# file 8595 of QVXServer
g thread query pool cache response schema report socket value 10298
gauge buffer retry metric report field server warning buffer config config module session thread 49688
timeout table request cache port response 3285
window host port token 13928
queue handler warning host audit trace port report session config buffer 76967
thread channel timeout metric audit session field queue 83304
role metric timeout request service handler cache client audit gauge retry client report window 16371
update session server thread metric status level server counter token patch 57544
batch trace agent window interval interval rollback schema module window cache 32030
counter metric rollback role response counter trace agent rollback pool batch pool stream 59910
queue retry buffer user 62968
token level access module rollback channel gauge window host error level 12808
cache commit stream request user 79163
port access thread module 49017
index port handler batch commit status 72437
config agent level commit retry value level index pool counter client role interval record 75914
session window user index index pool request thread report role audit 84956
buffer server request debug port index retry warning stream window level commit metric table 26491
role error thread cache cache role window config audit 60425
role audit query stream patch session 82671
rollback session level session cache retry 42977
socket warning timeout query channel 77337
query buffer report interval 32353
window update error user 37231
schema field schema level socket 93028
window warning commit role error 5952
timeout audit warning counter error cache counter 22241
request status debug interval queue stream metric timeout 60379
table pool field interval query config value client patch service server table 94396
timeout metric commit commit config request pool queue client record audit gauge debug 47657
thread session query access error batch timeout patch warning gauge index token 28666
counter pool rollback record handler 71419
client record role client query window 46726
window access request index socket record 38807
counter field session socket value server 54715
thread request debug cache session server status access 38555
debug host access client update response 57764
debug commit socket pool channel cache 45817
module patch agent queue debug debug error server status token counter host status client 77897
client agent socket audit buffer timeout record cache 39860
status window session token stream access response stream response record role audit buffer metric 90412
debug queue response window session 25387
role table token query pool session host 29062
schema host batch report commit thread service value debug query patch 26375
rollback queue record retry rollback window query level index thread 76358
queue pool timeout commit agent table query level queue service audit error service 81563
token retry commit value 78017
config field config update rollback value config queue window level service 71640
counter field queue channel access timeout error 77490
error counter request patch rollback stream cache response commit batch batch 10203
handler warning cache table server level token handler trace 77863
interval counter client schema thread metric record update service update record service update 37466
update config query pool request 61763
thread agent record status agent 30894
trace host pool record response access request trace audit access commit 27818
status channel token server index debug schema pool record access 18827
interval client metric schema timeout metric token schema patch warning cache field audit 40279
config debug counter thread batch table role warning server 96752
buffer socket module stream table access 87970
token buffer user error socket stream timeout metric query handler host handler port gauge 24256
level rollback debug error request status module value buffer retry counter pool 33801
field socket update audit 93092
batch pool buffer client role field status error warning 38452
audit table report request user patch trace debug 78087
batch index request patch buffer channel response 30562
status debug window service port field error request response index 20403
retry session request counter module thread metric audit agent buffer session trace access batch 94111
value request request status port trace timeout timeout channel 44135
batch trace table timeout status gauge batch queue 1967
interval session status level module agent level module debug interval stream update 93773
channel counter audit query window error config timeout table 43102
update socket update pool index update access batch request buffer session channel user 4320
socket report patch batch record record access session service interval batch access metric buffer 89596
queue value status response error gauge client timeout interval buffer response query 12620
client interval batch thread pool client query server service agent level socket debug 47253
socket status update token request agent gauge client debug window 78251
buffer retry queue thread query audit module schema session agent rollback channel commit index 72146
interval field response trace token client channel port record debug 60259
access config agent request record 15144
debug host retry record error audit commit response batch 2858
report role service response patch error status counter metric gauge 88987
config batch cache client request config value config level patch record record handler 77650
module module audit index value interval client 13292
request trace counter response warning field access table table level socket role port response 38240
record trace agent pool server response report buffer table thread role retry trace queue 33329
session user role client 51494
user index patch update role error stream port stream module interval retry 91178
channel socket report commit server batch report 16593
counter index audit metric client metric report patch index stream service 89773
access counter patch update 22045
commit commit index access cache index 41018
value request config token role schema response module server channel response port audit 52140
handler level patch token warning module module cache patch role 26983
table port buffer interval stream report gauge patch 47211
rollback buffer client stream pool 19584
table commit metric service debug access 5906
access warning rollback schema patch batch field level response update port channel token record 98562
metric update audit rollback 61196
role client port buffer respons