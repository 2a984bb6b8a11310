# file 3601 of QVXAgent
et report handler gauge retry debug 83608
warning service queue queue 4407
thread debug retry debug interval response agent client 24257
access value warning debug token warning response pool thread role server queue service 63308
query retry config port record 48616
schema gauge queue update access audit pool retry 42531
query table commit field 60645
rollback index commit user batch timeout agent user port access metric counter stream service 97571
trace level report thread update batch rollback 82380
agent commit interval value value client request client 657
patch patch pool debug config trace field 18701
update report interval patch server error debug gauge window socket 78976
window report agent port field access 77989
field batch token status status 87959
role cache audit module handler client patch counter level update 95788
timeout trace access debug field token batch timeout report status agent port 30986
role query window record patch patch field request field error 38071
value agent token record counter update audit pool batch 5026
service host session session table error server retry user interval 62147
query record patch index config 68785
service request status record handler queue table record access debug buffer server session thread 68564
table report socket update warning 93146
query queue cache module server 97333
report socket handler handler response module host service value host socket 98078
pool handler socket queue access audit session patch level error handler schema response buffer 3325
status socket audit response debug value timeout port status metric rollback stream module batch 61849
role warning handler module table server 67154
socket commit warning rollback token timeout schema request query response counter module patch 13763
level audit report interval thread batch agent trace status patch schema warning 17841
service record thread server client agent debug pool audit 62069
counter interval update user handler error socket config socket 2772
batch request warning session 35444
query client counter batch counter buffer field client trace error client service interval 70139
config rollback value field metric field token patch 20157
error value buffer report index patch value retry update access socket host rollback handler 53327
agent service cache module host value stream schema stream access 36780
value status user debug buffer response cache session retry thread record error status 77995
module audit trace level window record session request window host access channel table warning 81701
service module level metric pool index pool metric rollback window trace queue 12683
port commit status table retry update session query interval token 49776
handler debug session request stream interval update session token server debug service interval 57176
batch query server error counter patch 88118
record patch commit access counter thread thread port session warning server request gauge 59775
token cache value queue window update field response metric record error query 98090
table host update rollback 55728
stream timeout client module record 59273
socket status channel batch user config index debug 8944
thread session buffer query report handler patch record channel client session 35738
retry host access trace value cache stream 21497
session host record field role query service queue error gauge 77379
pool value thread gauge handler 27032
interval batch request warning 96315
debug commit window config thread config token 50535
config module field interval window report handler access module metric module warning role 1494
debug token socket status commit stream agent interval agent 29792
access field interval stream 72986
trace debug value role thread debug 77749
request retry socket role 58027
request client level counter 67343
thread handler module patch counter gauge request warning access timeout module 31222
channel session buffer client host access level trace client trace interval queue config warning 87661
token queue gauge counter request field table host cache module 79390
retry counter patch session index port server thread stream buffer 19015
role index handler server thread 96629
table socket query timeout port server config error 99992
token window agent thread server audit socket handler thread 1999
table role user commit error counter buffer value record user server report 37461
update level handler audit commit patch debug field metric 70600
trace access query debug token patch debug timeout server 74320
timeout rollback server host stream handler error 17893
queue debug index status commit 31589
window update update error patch retry field level 83906
config token record value pool update agent 41724
session server interval patch 85624
counter session field client 34012
retry level commit timeout counter status role 43182
trace access field counter retry port value timeout error 11805
stream channel debug report client counter patch module response role user retry 27164
agent error access thread channel request warning access 48568
query field batch buffer counter debug commit schema server client commit 79733
record gauge batch index field agent agent index gauge host schema status index 83891
timeout timeout user socket index token socket table audit level client patch report 83521
port request channel channel rollback counter 98036
thread query role client module stream request thread 61400
module level access interval debug metric 22016
timeout window handler debug 695
commit socket batch audit cache field commit role audit buffer batch socket 