# file 21345 of QVXServer
003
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
retry patch commit batch table module error rollback session commit 99148
retry report queue warning status token user debug agent rollback gauge user pool 13549
audit agent error batch stream user role response rollback 14816
field patch module token audit agent window request request trace schema query 90124
report timeout trace report patch request update window 99488
buffer record request config update level socket 7644
client client agent port port field stream level index role counter 28774
window schema session