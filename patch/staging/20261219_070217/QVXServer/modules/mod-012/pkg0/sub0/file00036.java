# file 36 of QVXServer
odule thread pool record 9235
report agent buffer level request role 30029
service request level port trace pool schema 25865
interval server rollback gauge window field counter query error schema service channel patch 3743
warning client channel error role 96943
value rollback interval token schema role value 71459
stream service timeout handler commit module index thread queue 97387
client cache handler debug request token report port queue error error channel module 68893
host cache session interval service 72453
access record interval server handler role 13079
host request user token metric debug session commit 80575
audit user thread debug batch record batch gauge user schema 12144
access role thread window trace config retry field 52276
window update audit client 