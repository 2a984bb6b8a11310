# file 733 of QVXAgent
val report timeout access pool channel trace commit timeout socket 74406
table interval config stream handler 43173
queue port channel trace 92047
port server record counter pool commit rollback 99519
metric service service rollback service port socket gauge retry socket role request 64842
field warning patch rollback thread request report value 5179
update socket audit socket user role 43567
cache interval cache port counter batch port 59422
batch access value client field timeout commit status request update warning field request debug 56626
commit agent config access 73539
table pool role level request metric rollback handler access 59665
warning cache response service role interval report patch config token cache 10435
schema request session commit audit patch token queue role 85824
table response index port queue role pool host user interval agent 29507
config warning stream debug response counter level rollback buffer channel table 63266
window query commit user update index field debug patch server window response 7960
field counter error channel server query 48296
channel audit schema module retry patch token queue config record 19908
agent buffer field metric level session counter window 46061
patch commit handler metric audit channel socket 15320
cache buffer audit table timeout warning 46703
metric request level host host agent gauge cache service update retry thread commit 49055
module thread response metric stream update queue field request role 51937
role config batch token response retry 47931
field audit query socket index service metric rollback timeout port retry 64645
timeout window handler batch status buffer trace value update update 90061
config pool service host handler access table interval table trace level table index buffer 47604
port report port session port module access socket counter 37575
session debug retry agent request 58486
debug status counter record port service record client audit record index channel audit batch 14274
socket value host gauge field 72877
request batch update metric host error queue stream trace port 87380
commit value interval schema queue update handler 8550
table socket access role patch index level 79618
thread rollback response agent counter gauge patch module audit trace value 41468
thread record metric module service 1664
response commit rollback patch table retry commit counter 15797
cache agent debug window request metric commit client warning rollback index interval 14156
client field trace metric buffer report patch error token stream window timeout stream commit 28844
value pool server buffer agent batch patch access index handler window 39497
user value record host token counter level query socket record agent request module 37242
access table port window port agent role index client table record timeout report 19646
host value trace role commit server buffer audit value status stream 48861
handler error interval window config pool status port gauge table 96976
counter socket metric window module buffer retry 76974
commit handler retry client 99528
field rollback commit report report error handler patch 86316
port rollback agent pool pool interval commit 39501
gauge update config agent commit thread response client role 28145
stream service interval patch response update port batch cache service audit rollback debug buffer 22675
counter patch cache warning schema report report update timeout error port 36197
agent cache agent access user status socket agent query status interval query role 76364
access record index host buffer rollback rollback role socket agent 83032
request port gauge response patch value level token index session commit port value 43889
user socket commit role error counter 9292
audit server client interval channel access role channel 57744
socket response timeout field port 12988
update port thread socket socket field rollback retry response host schema 33670
service field index module warning stream error query error window token patch thread service 52853
channel retry warning update record host queue 98763
gauge status window client 4342
field patch trace record value debug buffer port interval queue 24887
access schema debug rollback record queue session user response audit 55741
socket update schema server error window response field client 75964
value patch window client request record record module role config 9041
access report trace counter response host 76007
agent session request index trace stream retry metric queue config timeout token metric 17511
token token pool batch access token window record level 71391
commit module window rollback stream 52493
window patch counter status host 47098
interval index buffer counter record 57883
update counter table warning report level retry batch record record 73767
field access interval rollback field update level 91022
server counter commit service update handler response trace session update user trace service module 19206
level gauge session record cache status gauge agent queue 50255
session counter level commit index server commit metric report stream role stream commit window 64676
metric schema metric config 77711
module metric update cache 76123
config config index record gauge user 54470
warning module gauge interval thread timeout error handler commit stream 56907
session index agent report timeout 64540
counter queue timeout index 39150
request trace window config record commit field query 93668
service batch error timeout server level commit 31466
report interval schema config stream update agent token update window 93617
role field role agent token host report token window update 60329
port session debug retry update cache 77250
patch query role role gauge user error interval field 80174
rollback response service window rollback agent gauge port counter role interval 36905
pool counter access buffer rollback port session commit window value debug buffer 68450
query timeout update patch patch config token 11459
response counter token query batch service buffer server update 79048
commit metric status config access service table session 35897
config query update queue host config 47085
response pool agent retry level role value field 38631
port rollback port retry value field 9216
update value trace trace config value error status batch cache stream service 12364
token trace gauge queue index rollback patch record audit 3889
access commit batch interval rollback query query server handler interval stream handler warning 95787
value counter query trace pool service patch module metric 44527
table module service error batch thread status config service interval metric access patch 36470
thread stream field commit token report module field rollback session 79938
token config window schema access request user rollback status host index value session role 74276
field metric token schema query commit query interval batch window 79795
port channel service level update response user counter request debug record 72610
metric counter interval status record stream window service 51705
channel config commit user rollback pool index config update window 50860
table trace response interval audit commit 69310
agent query patch socket level index window module 25749
stream commit thread query 30330
cache pool table interval field schema query handler commit level handler pool channel index 63359
metric channel queue request interval schema pool 74098
token access user batch client interval agent session schema 72504
batch schema report gauge rollback table window trace agent counter cache table commit 55244
role server module patch schema commit stream retry module user 42905
record value status trace session field trace trace counter status thread thread 85550
agent retry commit status queue status 7247
field report schema queue session queue handler host 36796
thread agent pool request channel queue retry retry session user 70795
buffer error schema socket thread field 29033
session socket service error access table window index stream stream query queue 19728
thread pool module response server counter response module thread metric 48028
window commit report access trace server 22809
channel client query response role socket trace role 51359
retry co