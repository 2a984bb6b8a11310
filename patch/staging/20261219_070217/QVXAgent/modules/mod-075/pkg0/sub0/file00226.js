# file 226 of QVXAgent
ndow interval thread pool retry token interval schema thread query channel thread patch rollback 7656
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
patch channel agent thread error debug 