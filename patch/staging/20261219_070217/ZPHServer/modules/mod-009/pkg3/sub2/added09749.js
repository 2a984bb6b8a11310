# file 9749 of ZPHServer
w stream metric window role request 36901
schema table status buffer report module 50141
response interval session trace 60763
role timeout role error warning debug timeout 1182
update timeout metric batch timeout gauge 62905
user error client session role pool role debug retry error metric value 12919
status gauge level user pool batch response metric server rollback server socket 24436
session request batch level access access commit interval 30289
session agent retry server error rollback module module commit 93239
update record trace client 92850
port timeout warning schema error index pool socket error queue 94375
access token query socket agent schema warning access host reco