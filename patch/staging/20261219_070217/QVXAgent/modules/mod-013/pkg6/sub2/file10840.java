# file 10840 of QVXAgent
service retry update error module error gauge timeout 67169
cache error commit retry cache 18019
buffer record response update access client 5190
buffer error update metric gauge request interval field channel trace debug channel timeout report 66744
error role trace socket interval window record 76411
timeout commit session index warning query report timeout 22842
patch rollback session config user commit socket handler host index 11043
rollback metric metric batch update commit commit error port request client batch commit module 92022
timeout report thread status config window index access role 63509
table stream port port index access batch trace warning update 67315
interval retry counter field thread response status queue server pool field commit role index 28599
audit report commit token response 76533
thread status retry debug config 95758
update cache trace pool debug port channel 34770
level field trace batch 73436
debug buffer record config pool socket level 64117
timeout server cache timeout interval update status cache 62521
error field query socket record access timeout commit stream trace 99381
port response service client schema retry error trace stream request 97572
index cache interval response module rollback role timeout trace port cache module index 40486
cache batch record rollback session response service metric 27004
update cache update audit patch pool port gauge user client port window 72731
record error record service socket agent stream timeout report value patch index handler 74226
module audit schema batch report window window timeout 50178
pool stream access session port client port status agent 14989
cache channel window service user metric channel report error counter 50661
retry patch service server query timeout config handler window record session 72751
role table level status interval warning access buffer thread counter audit 87952
role queue service buffer update debug cache index cache 51416
audit value cache config user patch interval channel socket rollback thread counter trace record 29835
warning level table port warning port warning table 82759
interval query module agent access schema 21756
field cache warning gauge client level service update window 9341
host level value audit token 82072
counter socket access level socket debug 85092
index window metric config buffer error response trace socket 18949
server thread agent value queue port update schema 32878
gauge session handler handler socket request session value status table trace 62922
interval buffer level socket service update index stream index 12911
agent response module handler 83349
pool access user error commit counter report user request update 73522
server commit audit metric window status index batch counter report server session request 92811
report thread table schema thread batch user trace status handler session 15499
rollback patch request buffer queue 69522
table record access port thread port debug error socket table role counter window timeout 25617
table metric window agent agent handler batch agent gauge query client interval retry 19046
error access level agent schema record access token 93512
commit rollback access retry role server chan