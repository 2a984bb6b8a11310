# file 20379 of QVXServer
audit token handler 17626
record timeout channel index role report report value window value interval pool session 60703
request thread cache role server interval status patch debug index user buffer 40497
warning module port service window port role 81317
queue value timeout response trace agent service table module 13233
audit retry patch agent timeout service config socket response counter rollback 13476
thread agent record report metric report query commit audit schema rollback 1977
port record timeout access 56474
config port request service trace timeout access patch record level interval role debug 41770
gauge pool buffer warning config commit rollback record client access 65709
socket stream module pool commit module user index schema stream user batch timeout module 95210
index pool status record report rollback 72130
retry config field queue host module 38415
schema thread value index module response access 59437
status metric client token client update schema interval report update index report access 81773
stream window interval config query metric port counter stream field window 