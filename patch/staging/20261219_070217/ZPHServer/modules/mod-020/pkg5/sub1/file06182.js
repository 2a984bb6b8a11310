# file 6182 of ZPHServer
 pool debug socket error token audit counter 12085
port debug warning batch config update patch stream socket retry trace handler level access 32034
value gauge cache interval token 62726
service patch batch request 52342
user host schema session table trace 20618
gauge gauge role stream trace status 91102
retry response interval record metric socket gauge debug commit counter metric 69106
value table batch rollback status field table audit module agent schema trace 71773
level metric server port pool role report token gauge update gauge status session schema 33267
index rollback status trace schema pool handler 54150
retry host warning session interval config port record server report index session metric 95603
user record query user error role 47721
stream request agent value channel access config gauge update gauge index 29602
record module agent handler level update 68434
window metric patch user error level debug counter update session pool 58068
counter pool debug metric request thread cache module client audit 68938
record user user port handler batch queue 77779
level counter config token trace status level request retry window 2586
token table cache query status config request 23792
commit report query buffer index 62983
handler index socket window channel cache debug service value 10285
patch role patch metric service buffer agent pool metric 58066
module cache metric report timeout socket retry counter 99774
user gauge host host client audit role gauge schema level service rollback trace 65343
audit report window handler record audit index level query query module server retry 12414
window batch client timeout patch host request port pool window schema rollback 57768
update schema request record stream batch role 66139
session role host timeout window 34285
service field agent counter value token handler host user access access interval batch 79727
handler query interval status client schema update gauge trace module window update role query 88108
trace service access report cache socket handler index commit timeout record 84195
queue buffer gauge value channel client access status counter role 75670
warning request update index cache counter field table 12778
counter level server service 35738
level field buffer handler schema port response 89770
value debug trace status thread agent config window schema gauge index handler retry stream 71820
status handler level interval metric query config counter request warning audit user 70744
rollback status response patch pool request 32853
socket role interval timeout user 50109
table retry table counter index 5234
server role update config handler 17875
gauge queue window stream commit 16857
socket rollback retry buffer cache request audit session thread buffer record service server service 15115
status query warning stream request stream gauge service stream request 32972
timeout table status cache record value value 39688
session pool client queue timeout field table socket server host token 86671
query patch cache metric timeout warning cache channel pool 375
host thread port thread index query request stream patch channel field config rollback 20254
client gauge audit client port batch queue batch table session 7791
rollback field user user stream 57318
queue index client rollback audit cache session user 85469
module host window schema timeout 51610
commit status patch request role update query host access token request value report 90441
queue buffer debug timeout agent 88925
commit session client host channel buffer queue server token stream counter response client 37632
channel update queue query host record session server token module channel pool 90514
metric window schema metric warning thread gauge patch host warning client window warning status 24428
client debug session access cache level response metric index audit debug 36794
config field report gauge 17260
error role debug rollback batch debug level interval value socket 74411
pool response response retry trace table error pool metric report field debug 45040
channel update window request batch pool 4938
warning warning level agent batch status cache service audit 9331
table socket audit server commit 28345
gauge patch status queue socket handler pool record 51634
cache status report trace window debug field report service table queue warning field 27530
buffer warning level gauge token token 28059
warning warning status agent update port user 69967
config warning report service gauge audit 79604
rollback retry debug queue batch audit client client query index status level 11270
queue host server cache report rollback debug module client 66012
client client timeout response handler interval retry socket query request query config response 93916
channel timeout batch interval level socket 86584
error port record server socket port patch socket query counter 5610
debug request update index queue retry 80350
error error request batch 45159
audit host value user user stream 96903
queue session stream server retry port handler service role patch client thread session counter 41590
module stream stream query schema 68000
host server response warning batch 66186
gauge client access session debug trace cache buffer user access 37512
batch interval port index report record metric access trace counter warning field gauge value 46395
agent module update status client service buffer 89923
access warning socket pool buffer config session index stream thread cache 11886
rollback report module module role schema report access port stream agent counter update 12501
response status warning handler metric debug gauge module 37629
window agent response pool host schema field 75278
metric status status debug patch server 99866
thread channel response index gauge 26134
access query timeou