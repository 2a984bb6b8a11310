# file 7607 of ZPHServer
x window commit level socket window config service retry 94712
counter client thread trace host debug value pool query module schema query trace 40766
level error value user audit cache rollback gauge counter thread counter service service 25154
counter trace cache client query index response session buffer metric access stream 47149
batch agent config channel value role channel table query 70003
error record thread session interval interval buffer pool socket gauge query window metric 95443
counter config patch metric 67544
server debug rollback window request update query 76335
commit interval window cache timeout status timeout cache server interval request debug port cache 2146
stream schema schema user pool query timeout report host buffer 91230
timeout metric request stream 15761
channel level buffer audit access status window socket module gauge host handler user debug 86555
window host status record service handler counter 27723
counter record stream field service handler role 86815
timeout port counter debug window 63817
retry patch commit batch table module error rollback session com