# file 4897 of QVXAgent
chema commit module module client 18886
update timeout token host port role role counter level 84528
request port patch trace thread batch schema commit report 71994
token trace access interval query rollback index 11311
retry access audit buffer user 33919
schema module value patch pool trace 62590
debug status queue debug table error report trace pool index 14347
role level module trace user module interval 40085
interval counter role status agent request se