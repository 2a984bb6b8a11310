# file 20630 of ZPHServer
e warning commit level channel 81136
status metric query session warning retry buffer request response interval pool interval 72174
schema value commit batch update user metric commit audit buffer window 81674
report retry access warning client patch port channel error index 4415
pool buffer queue status interval 99617
buffer report response batch table thread patch request config error server 61661
buffer request stream window audit port debug 35735
pool user response host rollback update queue level schema rollback buffer 80423
level update error interval 73408
window server socket token host stream retry window 14507
buffer value schema query debug query level update user query socket warning table 50269
gauge access query request handler 18794
record role report schema query window field metric interval update metric token gauge thread 44408
window response config batch 42108
warning schema query port schema query pool timeout 31928
counter server queue pool socket table socket access session 44152
table pool cache rollback 33044
queue error interval server interval user service 55566
port user stream request agent report retry query port agent agent service field patch 856
cache report field update field pool port batch chann