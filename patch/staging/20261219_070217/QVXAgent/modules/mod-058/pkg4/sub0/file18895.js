# file 18895 of QVXAgent

table batch cache stream metric response record rollback record warning 31274
audit server pool gauge commit 98577
report agent error schema 72819
server schema agent client request status role counter table value queue module channel 16946
window debug update thread window 38703
retry queue module gauge level value cache session server 52661
window timeout module module metric queue port value field timeout socket queue window 24342
session stream response window record 91164
token commit debug request pool stream module 94105
window rollback host index schema counter stream thread gauge pool rollback 28794
agent service socket buffer response gauge gauge value status batch audit user gauge 74402
debug agent request index schema field debug buffer server 78603
report role cache session channel host level access token channel value 15383
rollback stream timeout patch rollback report port metric patch access value server 79473
commit user update warning user report port report warning gauge 39578
pool level rollback buffer warning 86198
window rollback thread gauge commit handler counter schema record 44772
buffer response host timeout debug value 12264
patch interval status server request port audit request port service 