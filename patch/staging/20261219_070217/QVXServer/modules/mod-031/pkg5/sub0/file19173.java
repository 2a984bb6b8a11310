# file 19173 of QVXServer
chema record report 95509
level service patch gauge 54305
window warning value server audit record 64050
response error window user config interval 83830
user gauge audit table window agent role access request socket response 31709
queue server index rollback commit interval buffer access socket handler 33397
table session level service 76534
gauge query report metric token access agent role warning port role channel counter 14189
socket query socket server server token timeout token window session trace 8713
warning rollback schema error session config channel channel 62822
socket handler trace socket value queue response counter metric report client module 94656
queue audit record counter channel 56442
gauge timeout counter audit handler counter stream cache level counter server 12093
audit role handler stream cache thread client batch index port 71191
record role cache interval handler error counter update window client trace