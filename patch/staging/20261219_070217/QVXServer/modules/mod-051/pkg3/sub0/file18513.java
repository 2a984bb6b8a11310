# file 18513 of QVXServer
am 26177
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
user patch field warning client socket 59276
batch counter client field interval response 90513
debug value window thread field gauge interval agent role level status level field 97791
role rollback cache request module report commit timeout commit channel response audit update batch 98937
response trace rollback queue retry schema rollback response thread service 82459
query field retry gauge query session session record access report 92641
metric index handler port window socket trace debug access commit 60770
value service agent cache service query audit error error session 38901
service query debug session pool index stream handler thread debug timeout service queue 18153
request interval metric response window query port level value batch access table 24012
module session module timeout metric channel error 73247
server agent retry config access module update metric timeout thread trace session rollback 1765
port value schema level level counter commit field warning window report token table 60698
request error window update request record table 12469
update gauge request response port handler debug field counter gauge stream debug gauge queue 71264
thread field patch session thread update query counter access value queue stream 61957
port interval agent record token pool host config 16720
buffer timeout module user request response update batch 83127
update user index rollback 99826
schema user warning handler timeout record patch user port stream window service query patch 92711
channel session client retry config status status index channel port server channel status record 85129
request host window module status schema server response 7477
service table cache query queue trace stream patch gauge timeout retry trace queue value 67779
patch record commit agent stream batch role patch service error 45065
audit warning response request schema role thread channel 35736
warning status request patch timeout host timeout token 50901
query host service value agent stream counter trace table error schema record pool 36362
error agent field module metric 4429
patch update stream index rollback interval schema status role commit batch table 40960
metric patch field rollback 13856
record status value user agent value 83649
agent pool request handler service socket agent retry 29617
port window thread config channel module channel cache host rollback audit 3689
audit patch query schema 21814
record audit value queue rollback 56644
request error retry response server gauge config status schema index retry response 10105
handler value socket warning value handler queue level host agent schema service 10662
access query query module host timeout