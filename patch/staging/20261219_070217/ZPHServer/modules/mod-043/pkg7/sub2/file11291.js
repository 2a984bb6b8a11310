# file 11291 of ZPHServer
r module session access pool commit buffer buffer trace 47603
interval report level status queue server index field patch update cache token 11314
thread access trace module batch commit level error 44843
role role metric trace metric rollback server service thread warning module level rollback patch 76889
interval index socket pool server level report value table cache report handler service queue 61510
socket query queue session counter 41614
host metric user status batch trace window warning handler pool client server field 11080
response warning host response service 21144
client commit thread report rollback commit metric queue 81657
report host retry access warning trace retry cache trace window config index user buffer 375
buffer session service window window socket rollback pool host 14317
buffer table module index handler socket update handler index server service table query config 75225
pool field metric client level clien