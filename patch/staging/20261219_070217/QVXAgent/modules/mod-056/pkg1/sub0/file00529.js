# file 529 of QVXAgent
esponse audit session commit batch query timeout value retry audit 17506
update user warning host timeout record host batch config record 14946
cache index metric error counter handler stream trace socket buffer 91033
batch value client stream client warning server audit config retry batch host error socket 16380
batch config metric table interval queue 38077
host patch agent interval queue access token port response thread schema role 69261
module agent index gauge gauge schema debug timeout token level cache 4193
counter value error module warning gauge token session session 54832
socket queue retry rollback record server table response token index table rollback 34338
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