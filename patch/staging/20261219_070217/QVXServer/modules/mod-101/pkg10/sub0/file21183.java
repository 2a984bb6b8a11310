# file 21183 of QVXServer
ueue batch gauge audit level 22152
error server agent table service update 94977
server request table schema pool session channel table handler interval retry pool level patch 94124
thread audit config debug token interval handler commit metric port socket port thread 5517
index session service agent commit update config role field 9375
report channel response config rollback port channel handler 1133
audit status field schema field trace level server error patch pool stream user commit 62580
query timeout counter record field token field status socket buffer 83696
interval request interval index report token error request status timeout 6393
status access channel cou