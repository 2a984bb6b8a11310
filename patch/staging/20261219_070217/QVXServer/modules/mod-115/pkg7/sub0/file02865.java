# file 2865 of QVXServer
 index handler schema server request thread field 19577
agent pool audit service 26100
error token session buffer user thread audit 42773
counter response commit record role role channel config agent host warning batch service 99324
server interval schema rollback server service batch 76313
timeout gauge thread update token field client status request value request interval 59705
field port request report thread port report update role role client 5287
schema port error role error 45574
cache rollback role module 78865
request record schema rollback window client query port token request commit thread field query 46452
batch handler port rollback table handler 60011
host handler update warning request token stream token retry token value 702
access host channel batch buffer 26152
level gauge batch module user 47847
trace audit module value channel buffer timeout module handler 80856
commit service error service index response socket query value timeout 90851
request cache metric window debug schema 30746
query query report schema thread cache report interval timeout field 79049
status patch buffer table stream status schema request user record token 73342
stream stream warning error cache timeout window buffer response 67403
stream record config retry gauge cache role index index 43984
thread counter user schema host 74588
timeout batch level port status query commit thread record 52671
query service socket token 85777
module report status thread stream query trace cache warning schema 51662
module agent query query role field service pool debug socket error token audit counter 12085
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
warning request update index ca