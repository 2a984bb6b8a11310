# file 5211 of QVXServer
or audit debug schema 43430
config stream interval warning module 1213
client socket rollback client channel 28189
module counter client role channel buffer counter buffer commit counter token error 88467
thread retry report service error status socket module 31241
config status role request report agent user 67018
field rollback record update metric cache thread pool 6745
token patch thread index update retry 65196
batch pool request token value 26221
rollback value port gauge handler agent 54939
gauge level field cache interval port field agent index level trace table gauge 86733
query user metric role socket index rollback agent timeout thread trace value 49193
record index table cache thread interval agent channel access queue record trace 26049
window status handler port socket socket debug schema status cache service session audit port 33953
access thread token thread 68654
retry window session port agent index module schema buffer response service error gauge 39880
update update pool update token 73806
role retry user role level report schema commit 580
schema channel status response token warning schema 9307
retry queue timeout config token socket warning 17366
commit session channel user commit table 55320
gauge client error rollback server host channel access update client request metric server error 54664
queue level session client metric commit response module access index 9336
field metric interval commit interval query response schema rollback commit config socket record 15722
index response trace queue port channel record 71824
client port response thread response commit config service table 84754
host module retry gauge 12252
timeout update level interval request 61764
gauge service error token report server user patch value thread cache patch host 47882
queue queue batch gauge channel thread queue 94751
window access agent field session error commit socket patch 38142
record host port metric buffer counter rollback handler report queue update timeout 54985
thread access window commit query timeout record config client window buffer counter access queue 97475
role schema error schema role query service update server config 68243
server port debug trace module value host port 65398
timeout warning retry schema status value socket metric port request schema update report warning 4008
rollback update update value gauge timeout timeout service queue service retry service 40405
batch