# file 7328 of ZPHServer
ch request 53217
retry client error request schema host debug request 71791
channel thread config port report 52162
session channel debug table field token request port retry patch field status 49370
level debug retry table update response error report window stream trace 35607
batch trace client role access session socket module pool handler response 67741
commit buffer stream channel port response timeout batch level level error record 2757
error session session client gauge service interval rollback batch queue response channel debug batch 27861
thread client rollback window role module level level pool field response module channel response 82703
access access socket stream service level schema 81454
gauge report queue cache field report counter role field debug client batch metric batch 24977
query audit field audit thread warning query 71349
schema value error patch module stream role handler 80749
socket port service host queue field debug thread report 35918
response metric buffer query access client metric gauge thread buffer record handler 6803
window interval thread pool retry token interval schema thread query channel thread patch rollback 7656
access interval response index module patch metric metric user retry retry report warning report 61304
window counter queue batch role audit cache session 65650
patch access report config session 17017
session access record rollback status 90465
socket module field status audit config host gauge batch thread 51821
server module role query handler audit error 15907
session response thread server patch table request gauge commit thread role rollback server 28098
queue audit index counter value 82529
access server rollback queue module query port host handler field retry batch batch 27269
session metric gauge status counter module module socket config rollback 87371
report timeout value rollback thread port socket agent gauge 14784
record retry token field 74442
port interval trace request thread 40860
value window access buffer audit port schema status batch 25672
stream update field query 76170
queue rollback report table server socket warning patch agent host counter thread schema report 84198
role server counter query stream module 7845
request user request config session gauge status status host gauge schema 19943
user update queue interval role role token debug token agent update 86847
counter pool response warning agent timeout 17287
socket timeout metric module window update 16714
interval client timeout retry schema port 61945
user commit table trace record 71514
level index socket client port error response 81868
port status buffer host thread timeout level access handler 54891
socket port query status debug timeout index query table response commit access 29870
session module update handler query user server commit module channel commit record 93375
batch schema record handler 35426
handler warning service request query status commit 36425
gauge port config field handler stream handler access response rollback window 8811
debug field trace debug role 32604
metric query client queue counter config commit report role session 25265
service schema level response response timeout 77034
port queue access update cache agent 75583
token cache server window port server module request service 28741
patch channel agent thread error debug table timeout server report host 66064
socket user batch warning gauge 98515
handler metric index buffer report stream port debug audit 38744
patch access patch rollback warning handler stream agent 83560
status channel counter handler config session buffer token request 36049
handler pool server metric response thread queue field agent batch response 96401
queue service retry stream module query status metric buffer host handler request index 61141
port module request token thread response index window retry 76626
session timeout commit schema update 99410
report audit server patch config error 21748
patch rollback retry batch patch server warning session value request update 11147
server socket index server role table window error metric thread timeout channel batch 4486
thread warning metric error thread status 49507
window client session pool warning client schema cache debug service retry retry 49398
cache handler counter index counter index 72677
level warning token client gauge level table table rollback 89209
service record stream field socket update 8884
user access retry module agent server 62662
agent rollback server access socket thread gauge batch table 58835
host update cache pool timeout thread port thread cache role commit field stream 26453
stream gauge config host access retry counter error trace socket 58801
socket thread schema batch 18747
agent value query port user window schema response buffer level 51672
error value patch service thread cache record interval error buffer 173
client stream index module interval agent retry handler warning retry queue rollback 93843
channel table queue retry socket update audit cache 48574
status buffer