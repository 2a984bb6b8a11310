# file 20336 of ZPHServer
st retry role port cache rollback report level channel 92597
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
module trace server session access metric batc