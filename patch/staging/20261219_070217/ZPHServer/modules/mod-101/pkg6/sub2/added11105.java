# file 11105 of ZPHServer
 user pool 78506
level field role record 5388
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
stream rollback report table retry client cache table server trac