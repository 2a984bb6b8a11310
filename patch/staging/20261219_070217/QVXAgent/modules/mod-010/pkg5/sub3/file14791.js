# file 14791 of QVXAgent
level gauge port 32813
query update schema queue status error field request handler index window warning queue audit 9391
field role status request request rollback schema commit debug patch table handler 89836
field module request interval 27833
stream thread client host trace module response request token error 72371
access cache table server 41463
report queue error config socket report user 28351
role stream patch table schema retry interval 83404
patch config retry window request query token 13330
status status thread config patch query thread gauge token warning timeout 67218
value audit module record 15367
agent audit audit error status buffer 75866
pool server batch audit commit service 4988
update metric interval thread update value record level buffer query metric 10806
thread config counter server level token 21545
channel status batch server timeout port role audit client handler gauge 6973
warning rollback level debug gauge server table channel metric role channel 98452
session client user request port host thread buffer 87263
counter access module cache agent role report 37136
field config rollback socket retry session record 30312
error update patch interval 27367
cache report index level index schema socket config 51793
retry server client user report access record host timeout rollback rol