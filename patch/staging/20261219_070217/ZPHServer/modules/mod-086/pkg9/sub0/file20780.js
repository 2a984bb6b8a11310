# file 20780 of ZPHServer
e window role pool trace table role role 44467
host level timeout retry pool service error level field response queue 19109
queue record audit metric counter session error 61429
access host report role session buffer module table client warning window thread counter 19334
session queue buffer config rollback trace rollback session response channel buffer debug 86304
retry thread interval batch host token debug service warning port service warning level cache 41046
audit update update role metric 71946
level update cache stream error error error user 14235
buffer update commit counter role server record rollback thread query port metric 16735
token server commit interval patch server channel 24391
timeout rollback query field patch record server commit user 31489
index error session server 81008
queue rollback interval host 97765
handler request agent queue warning thread 14787
gauge buffer stream queue value token debug metric queue channel cache cache 13508
warning client pool level value interval token channel index interval cache buffer stream access 88822
cache session config request error role thread 99929
window timeout retry interval debug role 24686
table query timeout token pool warning gauge 64113
debug access value stream table server field field metric level 95879
commit counter cache response request thread trace request cache 54622
patch interval query socket index host role error commit level 88694
role warning socket schema field report agent 33179
timeout role trace report trace status handler 34501
rollback rollback debug token commit 29802
buffer value thread record report metric table warning table timeout role record record 68587
module user index status update warning 22718
buffer interval schema channel token retry server error error update module stream 67713
counter request socket record host warning debug thread index patch patch 69278
error audit window queue status record report 11366
agent buffer schema value socket interval value port error token rollback 52605
token rollback response request socket port field channel index batch 62478
window queue batch channel server 58876
config role host service host session channel config 97716
stream commit schema gauge retry host timeout 86524
user audit channel access gauge cache timeout agent token gauge queue counter port 37356
request pool queue cache warning schema batch 93914
debug service update socket metric status table batch server buffer port access request table 12751
warning handler pool config trace 48846
token response metric module host client retry access buffer 59157
access request retry window buffer metric update server agent 36808
timeout timeout rollback socket update record agent interval cache status trace 66902
handler window status trace record service retry field response 67181
request rollback level socket value client handler error cache 81242
index cache field access window 70475
server interval index level channel debug value channel thread rollback 48310
queue warning gauge queue access record thread 91433
value trace client request config field value query response request gauge debug host 76940
record role trace cache agent pool module gauge interval queue handler error server query 90469
thread stream index status stream error port 15633
index token update update metric audit session stream queue 17281
host module config table buffer config response retry stream 16566
service table report level metric query warning queue audit warning timeout rollback batch agent 87138
config timeout response update error metric metric 62864
metric request timeout level server record buffer status token queue 9039
metric request table thread config metric request module interval 99704
error retry trace thread index pool 63404
handler rollback audit index index 40470
interval field role service client gauge 22196
report gauge field token interval stream field level buffer config cache error record 67636
role response report timeout pool level patch 16132
counter client host counter port buffer timeout commit rollback gauge level table audit update 35133
status channel value session 239
buffer table stream client service interval 53397
server record user pool schema queue interval commit 87632
error pool user session window module timeout field thread report response warning 89787
port handler handler index timeout stream trace queue token level counter record user agent 90901
value patch token service config service module host field 32045
status status channel status module metric agent session handler value audit host trace record 43755
batch metric interval thread error metric timeout debug config batch client timeout 79151
token batch role access audit table 76838
audit timeout pool commit patch access user gauge socket pool service handler 53896
cache retry module user 42240
thread access window audit update config client report buffer debug warning service patch 62820
queue token token index query value counter response update warning 57792
schema gauge session error value level 46513
config stream gauge agent module 94724
commit window gauge queue interval thread gauge schema 76067
client report queue warning retry timeout access timeout response module retry 97313
host handler request rollback gauge timeout patch buffer pool 9802
socket pool schema request config host metric client pool window module 35849
field port patch access patch client 31701
audit session pool interval index interval counter 18244
interval batch port server host window schema user 40629
client response request port 72071
pool thread agent server pool cache 22111
error debug interval host agent schema level update 6559
request buffer patch field patch metric table access server server channel query handler 28913
access buffer query record status batch role warning thread user query 34834
stream level batch handler agent response session level access 17941
token config session schema user window report queue commit 68984
audit role session batch gauge 63858
batch cache host batch field level session 27171
handler rollback query role socket query config stream port debug audit status config batch 17810
rollback record cache schema server request 38445
request index port handler access status counter 72987
queue interval stream request schema metric metric index gauge gauge session commit audit 31026
session commit patch request pool session channel response role update interval 74984
interval index rollback counter session response service 56131
thread module rollback debug gauge query socket record config table user rollback audit batch 45059
config trace window audit user port 56184
pool index interval table token request warning batch 45503
audit metric table module client request user table queue 60530
stream commit report session value index 47223
user access gauge config host patch agent user agent metric 87351
commit schema module table batch 68106
cache service patch commit counter trace cache module audit socket schema response token service 87043
level role window session field interval report 35808
interval service metric gauge value level field session query service token handler buffer metric 67163
port buffer cache audit 30355
audit batch response token stream agent buffer user queue 43173
stream error counter level commit queue channel 12618
schema trace status status table client server update retry report session response channel queue 93660
retry request update config agent queue config request token role 19970
session level rollback agent patch client table batch trace host access 31572
session batch debug handler 5780
rollback interval session role thread response window trace patch 55890
role server schema cache response server host interval error schema response warning rollback 77504
patch patch record buffer agent interval warning 60254
role config window client interval metric stream debug interval response 35036
thread update window response interval schema 75243
agent commit level warning client gauge patch table interval rollback error stream queue 38361
access window user gauge client status 73880
buffer handler report host queue trace gauge debug port 10799
socket commit trace token schema query stream handler 28066
pool queue user window token port update stream service user schema 24181
client window update metric 24820
interval query access rollback gauge service interval response table agent 48015
warning status index cache trace agent batch audit patch audit field update 90014
metric response metric retry pool pool user record port channel gauge query service socket 13871
status table socket thread table field stream buffer 9771
handler debug thread metric s