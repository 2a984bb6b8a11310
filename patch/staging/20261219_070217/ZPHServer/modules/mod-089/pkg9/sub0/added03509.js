# file 3509 of ZPHServer
sponse service client schema retry error trace stream request 97572
index cache interval response module rollback role timeout trace port cache module index 40486
cache batch record rollback session response service metric 27004
update cache update audit patch pool port gauge user client port window 72731
record error record service socket agent stream timeout report value patch index handler 74226
module audit schema batch report window window timeout 50178
pool stream access session port client port status agent 14989
cache channel window service user metric channel report error counter 50661
retry patch service server query timeout config handler window record session 72751
role table level status interval warning access buffer thread counter 