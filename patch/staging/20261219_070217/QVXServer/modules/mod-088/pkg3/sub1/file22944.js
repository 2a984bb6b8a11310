# file 22944 of QVXServer
er stream channel port response timeout batch level level error record 2757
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
socket module field status audit config ho