# file 3648 of QVXServer
 user port field handler channel pool response user 79246
user record retry queue server thread debug role status batch 87815
client port pool request port batch update role session trace timeout 3386
warning metric channel access batch update batch report pool 77573
buffer server pool us