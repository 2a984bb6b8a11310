# file 19001 of ZPHServer
 role handler 80749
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
value window access buffer audit port schema status ba