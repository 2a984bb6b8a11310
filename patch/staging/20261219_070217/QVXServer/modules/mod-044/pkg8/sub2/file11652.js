# file 11652 of QVXServer
record 5388
buffer debug error query stream metric warning module socket queue patch cache value 53644
user stream queue user status cache thread audit field 10631
pool role pool role response table request table handler 37342
host host stream stream batch interval handler value commit interval audit user report trace 3327
token channel value client batch config 5891
interval service pool commit request user 14914
counter pool cache server update service 27992
user handler session session debug thread audit module query metric window module 86216
window config role field schema counter request batch role handler request server 3748
rollback agent user gauge 50514
value audit socket server value client client query service rollback value 5127
table error session batch request stream host token index record session audit audit window 90852
update retry timeout rollback socket update 83126
stream rollback report table retry client cache table server trace error 629
thread record counter server host thread 69069
user counter table cache cache field thread warning 92035
session channel table query socket role patch update role query role level schema field 98056
update session error rollback socket 42170
status trace error batch stream channel debug schema channel port 13824
trace warning port field update record host cache host 33752
channel token port status session commit service counter commit 17741
agent buffer role rollback index session index metric pool gauge host value gauge 74338
request status agent retry role access window cache 11213
token server thread port record audit 81489
metric interval user update token 13872
timeout config host queue server trace session token field warning value 2872
config socket client role stream server role queue audit trace interval 3201
table gauge table schema 81581
token role report host session service client 64326
query record socket port request request audit update value request host metric commit client 74645
metric trace queue 