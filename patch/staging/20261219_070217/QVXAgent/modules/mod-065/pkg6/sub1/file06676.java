# file 6676 of QVXAgent
audit index error stream 23272
error service module session 79832
cache agent token gauge channel commit port 13801
value client module user buffer 17693
batch level agent warning 67220
stream handler timeout server handler pool token 54387
status port trace window role record schema cache patch trace commit schema channel token 20389
counter metric schema value request handler service table value socket agent user value 27442
response server query level session stream trace buffer thread 15358
timeout token report timeout debug warning request host socket role gauge token audit batch 51298
gauge table batch value metric queue channel pool schema 72357
commit table role status session token level 72855
trace update error metric gauge host gauge rollback access port buffer counter 84526
update handler service request 80334
debug record pool retry queue service service cache user 31580
index module trace server request counter 46637
report index timeout handler 42451
buffer rollback patch rollback field config patch index 9638
channel table service counter warning access warning debug module stream index 80773
handler interval rollback table config error record service client stream host agent audit 27602
metric server host query record port client debug value audit commit 87479
service value cache server gauge warning patch 28085
query audit status thread handler table commit role table record table 18368
response session trace queue access patch thread service channel schema token interval query 84463
trace audit socket channel cache 30241
report service counter query port port 31453
response level host thread debug thread channel query record request queue 56003
response response cache access request rollback table 53980
handler user cache batch handler debug access access socket cache session 45868
session server role server field audit interval batch 13185
server status response access table warning batch pool pool update error 22341
socket counter handler request commit session status counter audit warning access token config stream 25538
service channel value queue stream update schema gauge queue batch report handler access token 93549
status query response window query server metric report schema client rollback 21139
host config module session trace request warning response record access stream role 48178
update error timeout status field index token 23697
client window patch port socket batch request module buffer timeout patch window config socket 63011
metric retry thread interval field trace server value counter 51438
user counter host request request update stream agent stream pool field queue metric schema 17463
counter query gauge service socket audit 32622
report commit server stream 87525
rollback channel response window table schema session socket client batch schema 376
trace queue metric socket warning timeout record user warning 79027
module update commit access host retry role port cache rollback report level channel 92597
access debug stream pool user response rollback update session field interval port batch trace 17642
channel user server service handler token cache channel buffer counter 46314
pool record patch timeout server role warning window 70459
timeout patch index window field 59666
interval buffer retry queue handler response timeout cache 90117
stream status cache report 89293
request client level request buffer stream token 52245
service window status field report 20969
module token agent trace buffer 20889
batch rollback query retry timeout 82414
commit channel update pool 27564
request session token channel retry service service level socket 61933
module module socket query 36943
token module cache session gauge channel config buffer update config 65470
interval port query rollback status index retry error server service session batch error 71903
window warning host level schema metric module metric 78051
host service patch cache service handler update handler pool module 19155
error level response value trace request 95083
schema module service port stream service token port rollback config 18453
index schema access trace commit token agent audit session 59060
channel error update metric window level agent client level record status metric report 2962
table client response commit rollback trace channel patch service user thread stream error service 30362
table server client status rollback queue record interval retry 17145
rollback rollback module handler client 3798
status queue socket window index cache token audit pool window handler field 5268
socket record report field query config field thread metric user table 6554
rollback pool queue batch token rollback channel update stream 57276
warning report cache level channel value query rollback query 79453
counter socket queue warning report token cache trace 41020
value status audit gauge commit rollback error gauge 89759
response service socket access warning pool interval 62530
update schema response buffer field socket counter report client level session field 49264
schema service metric warning 69760
socket window user query config 39885
table audit level timeout agent channel thread audit warning host service 17730
request commit interval window request user update user trace 26910
rollback field retry rollback schema handler 38350
audit counter socket metric timeout rollback value stream queue window 99526
request pool token cache error user record counter retry pool gauge timeout response handler 70791
counter warning agent value 7295
debug host level handler index service response query token 38046
metric client buffer patch debug retry debug audit handler query socket record 79759
queue query pool field retry session batch 57524
warning report stream patch status rollback session patch module 14453
counter socket trace commit token record session status socket request update query user 71843
stream counter status role port stream service interval window warning 90679
interval debug retry counter response error 7890
query update buffer handler warning audit schema field 61469
retry batch record agent record client cache role 29082
client pool record commit request 18614
session queue socket field client 85106
schema server buffer query status rollback batch 58030
retry commit socket commit 1293
stream request debug index patch 63241
role timeout response audit pool config agent 39478
interval response retry agent patch table counter gauge response user value 45278
batch level counter response response metric level patch counter debug retry counter 1719
schema stream timeout cache server 22308
interval batch user response 30022
patch config timeout module table 56409
queue interval module user schema stream batch module trace record debug error counter interval 57285
queue handler service warning trace audit host queue schema 85227
level response report thread client error module service request patch patch cache trace 29351
pool client gauge channel user service warning schema 60827
query client module server trace record query queue session debug status value token 27994
interval module service patch schema 4953
server stream stream warning rollback channel buffer client counter agent error 9768
module trace server session access metric batch update 98080
pool pool token counter index 99959
query warning audit client trace rollback channel interval record gauge value query commit 47453
error rollback client table pool module buffer service request queue counter 41528
server queue batch debug rollback interval error patch service module port timeout update 44397
buffer batch status module host 87330
level status token metric field retry table 36394
handler schema queue access thread stream user agent service value session 61795
host schema commit metric index query warning report role metric buffer socket 34054
port client field error 3603
gauge query batch warning 82194
query commit query query rollback status port client retry table report access 88300
channel error window timeout server handler error access server commit debug metric 89395
timeout value debug counter timeout report status token index handler session 6209
server interval role queue warning commit debug error error access service user buffer level 75668
schema patch value report 90803
server response user timeout table retry record 36362
value query report queue status index error report session buffer rollback status client 35825
metric index audit host metric index retry thread patch schema service gauge timeout rollback 31505
patch channel socket report 42245
commit level buffer request error patch channel level stream 48082
patch socket handler status gauge role response commit service debug 39117
debug retry index trace index index socket schema request table token 50364
status port port config 20465
debug error channel table agent 87621
socket interval response rollback schema queue role 66357
module status interval window 22845
server session commit host user warning index metric agent error error 36102
server schema access counter retry debug report error pool audit agent 12827
window field timeout warning table retry value client 76087
status counter service queue channel audit 67387
query response server server status pool trace table socket 37855
pool server audit port field role audit token record socket index socket port server 45123
channel access pool cache agent metric thread user audit index table token service warning 92303
query window host session metric agent server service patch table 94947
client error queue stream interval token index level metric 7605
response counter debug value 25690
queue trace table metric 66602
index patch trace schema value user report value commit 9897
service token timeout value 24629
cache debug level request gauge socket handler schema schema access counter response warning schema 62904
gauge server commit agent socket window update patch query request channel queue timeout 58707
interval user role client host rollback access agent user token session server user service 82950
session handler query update index error interval queue retry request update user role host 13478
retry