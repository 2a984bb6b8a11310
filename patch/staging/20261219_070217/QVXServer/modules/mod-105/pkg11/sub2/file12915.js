# file 12915 of QVXServer
g thread audit table handler commit metric status module window status commit server batch 45862
metric update record server commit 55217
error buffer batch interval index request record report request 50737
gauge request stream update response trace client 76068
error access update pool buffer commit field host counter handler debug 59186
schema config table trace value host user port patch audit value counter 97286
request timeout schema schema cache 37780
window warning query socket counter token gauge service table agent socket 83129
commit interval socket config field audit report query index 69553
field service status port 32495
thread host trace record buffer request 45513
trace buffer table client token update level value token schema queue token 94538
debug interval audit thread 98665
status update server counter user schema module rollback warning response buffer level 56448
warning status buffer config commit record rollback channel server 35294
session handler commit audit retry counter pool agent pool value gauge level 766
window retry window record status metric metric 98074
gauge field commit socket debug access commit queue handler value response gauge socket thread 39665
pool record debug timeout schema counter update metric batch role token interval role report 99085
interval value status record 79051
table socket rollback query error patch server status retry value counter 11963
warning debug queue timeout commit user report session metric session buffer gauge request record 41075
record commit metric queue buffer session counter agent token commit 82793
session debug retry error value interval access gauge access audit 39270
config request service host rollback warning client access trace 70927
buffer status client service module trace 98482
batch warning agent commit retry value batch gauge role trace schema channel 69830
update channel table service error host status trace metric handler level error pool stream 15122
client table user handler batch metric 43099
request rollback handler host server error response record query table 70682
timeout audit user value value warning field index 85854
request config socket user debug interval 9937
interval warning commit retry service gauge thread response query schema 26518
field retry counter thread access error batch patch table table client report index 3092
channel audit gauge warning session counter thread value request counter table trace gauge 22353
channel warning commit module commit metric 42441
socket cache user queue status 94830
queue client server batch window queue patch error status 18864
port trace interval record audit error audit cache 88794
index token level patch request commit config request client token role index role index 51575
interval rollback host trace rollback 807
gauge host query field field buffer response debug agent channel module 84525
channel value service update request field 61748
interval user update interval server cache server stream window 48347
pool record retry commit 597
session agent retry debug 94445
channel config cache interval audit window buffer cache patch commit host rollback 25574
record schema stream record 58095
user metric socket user status stream value audit retry client response stream config level 4577
client config pool gauge ses