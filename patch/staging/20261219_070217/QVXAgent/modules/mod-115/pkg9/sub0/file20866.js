# file 20866 of QVXAgent
ssion status 63864
request host pool port record field counter table 60851
pool debug thread schema server gauge rollback status client 49894
handler report record commit debug module channel config trace patch server report 66350
error value rollback module cache record access window 78226
table query debug retry agent trace debug role error warning token 81838
access debug session host patch response user field 36196
value session update pool response service server session 17130
audit queue port record status access index 1742
queue table user module host socket stream status pool handler debug 50394
report commit status thread record field report socket gauge level counter 89408
index pool batch trace metric cache 36014
audit table timeout server rollback config record trace config access cache 62824
counter thread token index report 13527
report level audit commit record cache module status table config handler access retry role 66634
gauge response gauge retry 68871
user audit response buffer value trace metric access timeout service agent counter server socket 20076
host port handler table config user table update metric handler 57663
client audit counter report 87234
update warning patch value counter request rollback config thread trace response 92292
access service queue query token access update queue 97023
token index patch handler field status buffer server commit token token 33584
commit interval pool table server pool user pool 36969
error field counter buffer stream batch socket agent 3227
commit cache buffer session agent warning timeout update agent audit 80642
token error access audit host config host response server schema error pool interval schema 60841
commit table table level gauge table retry update agent 97115
client agent query retry token pool stream field level client batch service host user 246
commit rollback field queue config 24862
response schema client socket record role host module server thread report interval trace error 2244
session host window stream stream rollback pool thread session client request index port port 48837
report batch token query 86185
handler host query server session schema trace user 91420
response pool trace status channel audit 87056
warning metric status report commit client cache stream update stream pool agent config table 53136
trace warning record buffer handler handler interval table service query query port request 61346
batch socket module counter patch socket debug pool record service 65333
module socket service role report batch table counter 57620
retry debug field access service role field field service handler 43567
gauge window report socket audit user handler index port handler service buffer 79825
agent response thread counter retry service access error index rollback role module socket buffer 24020
record host module record queue pool thread interval client 45348
status trace thread rollback 7812
queue commit level request queue gauge request host window commit 75841
queue status error channel window token 42974
timeout retry role status port 90577
field rollback audit counter debug debug batch 49590
debug index config index debug counter metric session stream audit 80001
counter debug index audit field 2981
socket stream request update pool config interval 45113
host patch debug host socket status table debug value port schema cache client 22838
table update token server module update table 15547
host request config socket audit retry thread agent pool role batch socket service 32601
table buffer handler server record table access token host port commit audit stream request 93863
status host timeout channel handler query request field status 30363
counter debug agent host commit rollback retry agent debug buffer stream debug query pool 30447
warning schema status patch agent window client stream report 73240
host trace schema queue window interval audit audit 68216
window error table rollback pool level request channel 55853
request service report agent session agent 55673
buffer response trace client window audit error commit response trace buffer stream audit 396
socket record server window interval thread 93750
role user record host rollback request 79981
table service counter role error 18240
role token interval role commit metric server 63705
schema port buffer client window socket counter service 5954
host user module debug schema debug config agent server trace schema index metric update 17652
interval window gauge warning audit client field record socket field pool socket 87493
agent table host server request record buffer session queue index 13800
query report channel timeout report error client stream gauge token user 74747
request table commit access server 43527
request agent timeout error field gauge window timeout trace 3067
config interval agent config agent patch status agent record 17293
retry timeout record thread service index channel interval commit debug value socket thread 62544
interval pool interval schema rollback server request port buffer index 93199
request socket patch value socket 88122
gauge error window commit rollback request debug response query 32412
channel patch rollback module thread client commit 30126
status debug error timeout stream client 24736
agent pool config debug table module handler handler 91852
agent role value batch request channel counter access 34365
warning query table session rollback window 19697
server status handler query metric counter access rollback service status index error 2733
server rollback pool server record module 1228
counter warning patch server field pool queue 25175
handler level module channel error cache channel rollback audit 51609
query pool role query stream socket 93914
module pool handler request warning access 82581
warning role session commit thread session rollback socket audit 98699
timeout commit report level value field interval rollback window queue field counter field 47228
debug batch handler status batch 49406
stream request gauge buffer query table window report field record 43520
report access retry retry audit token window module query debug gauge metric 56624
rollback value request field window counter agent 81891
module pool access counter patch index counter level port record 33465
response trace role window schema audit 57439
warning channel handler port counter table 96685
table level access user report counter status role user schema user metric 31481
counter table module session update index retry buffer query error index debug service handler 95839
token config record pool request user thread 63750
rollback client index field error record report timeout socket queue config record channel 178
warning trace rollback window channel pool status role client queue query config 65733
schema update commit port update report debug rollback stream report 70122
module patch pool module module rollback report client status queue 20818
channel socket retry warning interval patch trace response table index error warning request record 77444
handler report server pool query module gauge 16653
gauge thread host user session debug stream update debug timeout index 97183
queue schema timeout index 81406
field patch host update agent 13361
interval request error debug value metric handler gauge 9421
window batch buffer value metric metric table error warning counter status interval pool audit 5924
timeout config retry query config request trace metric response debug 45114
interval interval socket schema queue pool stream channel 7285
user query channel client field request update socket cache wind