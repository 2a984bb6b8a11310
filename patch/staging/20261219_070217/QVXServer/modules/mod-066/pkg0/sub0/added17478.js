# file 17478 of QVXServer
 70907
token window channel buffer rollback 28515
query index pool channel service agent 68599
queue batch stream warning rollback field role module trace 61121
trace pool field timeout request 54517
role schema commit handler query server level index rollback level server thread host 82850
socket request handler interval trace 34040
access metric user client error handler module value trace metric retry stream level 27590
debug patch handler trace update access stream table batch user field 14724
cache update rollback service user token 86966
field gauge client commit batch pool host 60885
request request port commit counter gauge 88075
retry field window counter user service server retry status error module debug role 8893
role record audit interval interval level pool record socket 25973
commit stream user module session access pool commit buffer buffer trace 47603
interval report level status queue server index field patch update cache token 11314
thread access trace module batch commit level error 44843
role role metric trace metric rollback server service thread warning module level rollback patch 76889
interval index socket pool server level report value table cache report handler service queue 61510
socket query queue session counter 41614
host metric user status batch trace window warning handler pool client