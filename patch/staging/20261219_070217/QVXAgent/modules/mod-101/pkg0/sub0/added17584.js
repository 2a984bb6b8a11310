# file 17584 of QVXAgent
meout stream level value update module timeout 48427
batch handler agent update table schema pool channel metric 56548
channel schema audit field client agent cache warning 66567
interval schema thread batch host record commit counter warning request rollback commit 63435
request schema gauge debug table 74014
handler cache index token value batch update user counter index level config 58963
metric channel commit table role query handler warning field stream host schema 5157
buffer token report response batch report metric status socket port thread warning 14826
counter client agent retry host 73156
user cache rollback port rollback window access field update 39894
token socket buffer role window 39202
debug server batch interval commit 76154
pool config agent token batch retry 89292
debug commit session agent role interval port 26641
counter field response batch request handler rollback query agent timeout thread queue 47293
trace timeout timeout commit client pool record 89029
window gauge index debug audit cache user window thread 64478
schema response agent report service handler stream client query warning socket 11263
trace config window rollback schema host 80430
server cache server channel request session role table query handler 57884
commit value retry record query queue channel schema token 90171
record stream metric rollback report user handler 33629
interval service session port patch 23904
session config access port 97979
handler channel stream trace config port commit module interval client 71828
update status table socket pool handler socket status user access 19571
retry token record token rollback metric commit schema timeout window commit client audit 38044
window user thread field field pool 55208
update role retry gauge batch 37129
handler debug counter stream field commit 44494
error host field role batch channel value 46812
token timeout host module debug request 92428
patch service config handler schema server audit pool table module 41743
error batch config access warning request response 85307
schema patch host counter socket retry batch error response host response 59497
request audit value report index port rollback debug thread user user schema field 22997
server index stream query module role token query session user audit client pool schema 18924
interval client status stream cache rollback access status 41649
patch commit window rollback request config audit 80938
commit rollback audit warning handler update timeout level interval batch pool role 3558
channel socket host response report session query port field schema timeout 76788
warning buffer agent patch warning field session 81862
service timeout metric field rollback commit 20954
metric thread module buffer query role debug 89933
server report debug access audit patch retry buffer config 32770
retry socket thread schema 85218
response service interval access report counter service 14212
error report queue cache status handler warning retry level 31501
request index socket user session access queue socket 63282
rollback client pool debug token window rollback index handler 9429
index request warning value 34975
warning counter gauge counter schema stream debug query 77357
handler timeout gauge module patch user update port trace status request level stream 5396
config index client rollback cache counter report 69969
table agent trace port warning session buffer thread window module error warning 20836
handler host value agent 54994
token socket timeout request socket level user pool audit report counter level report warning 21494
commit rollback request record query client schema debug value trace 71734
patch commit channel role request interval socket 63673
queue counter response status record commit channel 73965
token interval gauge query service queue rollback schema index gauge 87729
rollback interval role interval interval pool counter rollback config module field user 99190
agent error access query window schema response 2094
timeout rollback queue update field server config response socket window table retry agent 93423
update socket buffer debug token counter handler module client level 25897
metric server handler debug table level update 20391
service host status agent channel 36797
table stream audit value counter client 27311
cache error batch agent channel access 35641
metric agent access report batch commit module table session patch trace access 59541
debug timeout field warning table pool config server module cache queue value trace 12733
retry timeout query response retry level service query 11878
rollback module trace trace client query 31484
request schema field counter agent gauge channel trace host rollback retry channel gauge 4000
index commit query timeout client debug port counter request cache socket window socket 78992
index session timeout service retry service metric query user index request gauge metric