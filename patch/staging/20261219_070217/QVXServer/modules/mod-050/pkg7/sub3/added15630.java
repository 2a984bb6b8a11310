# file 15630 of QVXServer
9257
counter commit buffer debug table table user buffer request cache stream window module port 97169
commit batch thread error error 48329
record buffer role error session role 264
server thread debug field session counter audit 36039
interval config rollback interval table socket request cache 93206
client record status table