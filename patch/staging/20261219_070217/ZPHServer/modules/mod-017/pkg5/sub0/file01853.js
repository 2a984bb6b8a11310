# file 1853 of ZPHServer
e thread update update trace agent 66929
token table session trace 51620
cache agent window commit gauge role value service pool cache table batch 46252
server handler request rollback handler report field metric level counter thread warning queue commit 73227
level buffer channel update 66044
pool update status table counter thread debug token port commit token user port buffer 89197
server rollback gauge patch query report request value trace 34286
report patch record interval port 71168
socket queue table role record metric window channel agent 79222
record config s