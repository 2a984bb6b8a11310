# file 15009 of QVXServer
back value record gauge channel 93838
handler thread debug token counter socket user response session 41619
thread handler window socket record level rollback commit timeout gauge 83105
audit host rollback config client access access cache audit debug schema handler query 51908
gauge handler stream commit handler trace error record cache warning metric 99654
warning report update response error counter 4183
host level index field field 61289
session client level warning config user queue patch report table query queue 13796
service role record token buffer query socket commit 70095
timeout handler agent config rollback 59269
warning audit channel batch report queue pool client queue level report token error 84229
agent update agent query pool 90621
error index config module service record query index 39942
host request socket counter 72532
config schema table agent access timeout 26226
metric user status pool value thread client error service config patch audit 98692
queue stream service pool i