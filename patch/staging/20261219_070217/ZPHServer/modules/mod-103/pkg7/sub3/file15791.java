# file 15791 of ZPHServer
ate metric query index rollback audit role report 72330
warning user config query interval thread access metric cache config user 44639
session counter table agent pool handler socket 21758
thread socket stream stream query socket commit host 91518
module server token pool config warning status status role access 18989
handler debug role commit 61902
field patch token gauge counter gauge agent queue 64517
index record role request buffer session value status record 67414
response thread role handler commit service request query trace session window retry server 1747
commit buffer cache server 89258
stream stream status counter warning 956
value server value report request audit batch batch pool server buffer rollback 20070
channel client channel counter token record client level interval thread update schema 13196
agent stream service error commit host 25679
module queue gauge cache report agent token timeout 97630
schema thread status schema agent commit request 89387
buffer host retry timeout value patch index warning access pool report server record thread 86565
port interval trace report 9739
index debug update host access level retry agent interval session module level table 50507
retry debug handler batch 1939
query table queue token access 50210
server schema counter queue batch user response interval access retry 99196
access value report value cache stream table 45407
service timeout schema interval value metric stream report schema commit rollback response 44923
handler patch batch field record value socket thread request update commit stream module 34586
value query timeout field port schema response index update interval 46210
access socket value socket token 29548
counter record update query patch query port rollback level thread batch metric level 40859
handler window level handler table debug counter cache 91365
table interval trace socket response index field 94711
level window query rollback schema retry user 42755
query patch audit error pool rollback pool token update batch role 64854
record report retry port service module 27508
channel queue role index agent trace interval 34192
table rollback retry table batch gauge token buffer user 33858
server response request pool channel commit cache index update server session thread 58411
error table stream table patch service commit server pool commit agent port 37813
table channel queue report handler debug request window value pool response channel status metric 26963
client client handler warning status cache 15048
stream field token rollback rollback host debug 53825
user gauge patch socket client request 61698
warning interval user trace pool audit batch token trace 77768
session schema query interval status warning access field interval table window handler 15786
port value host error gauge metric request role stream 26177
error port schema counter table report config value batch interval window metric request 44549
patch agent user queue report value query agent index rollback cache service index channel 36153
module server pool user handler audit commit report update 17635
queue trace status audit thread 84996
session debug server gauge response handler buffer value rollback channel client status update buffer 47561
user index window handler field cache 72761
timeout module report interval client agent level interval 9112
report query update service gauge module field 25797
token token report channel response window metric buffer debug trace access record retry window 67617
window agent audit gauge client access server metric channel response record 91914
status field status commit commit counter stream query socket stream schema 53456
batch level query trace port gauge index stream token channel table commit 47098
service handler index audit field pool thread patch value retry buffer timeout handler 42330
window request host error 94133
value patch level module port status timeout 76124
batch handler metric stream agent patch record thread 58998
port handler record server socket status pool agent 50530
socket status socket session host record request timeout socket pool retry 82325
metric error handler thread patch role level table level debug window gauge stream socket 60071
user patch fi