# file 11113 of QVXAgent
r server error report field access socket channel server cache schema rollback 32383
update session update update error trace value 57937
index socket field window host table pool 49500
batch level cache field record agent channel queue module 65775
status level socket client server counter status status response level 10207
stream value agent gauge access query role queue record access gauge rollback trace value 91812
gauge batch status record pool window schema value batch update status metric gauge 70662
stream record user field gauge rollback level module buffer 23302
channel host commit record user schema channel stream rollback 55648
metric timeout value request timeout error window user stream module client 62773
pool agent buffer patch trace cache table rollback report 41379
gauge stream field retry module patch window queue port 38440
debug cache server thread host level query patch metric index error rollback role stream 93560
module audit value user service user 2138
gauge token cache cache server 60055
token module metric interval rollback window role port client value request value 66052
timeout index batch schema role 21358
field server status level thread client 99865
table host level commit query trace status 16195
report service config window debug batch batch schema channel window gauge 42946
server schema queue thread response level 29682
commit index channel client response trace queue cache warning index port channel 44325
gauge response rollback host agent host module pool config 4071
level patch audit socket token timeout interval retry error 26216
debug role role agent 96960
socket socket access error 97118
response debug user thread service report warning handler config host 8904
index gauge channel trace thread 84802
retry session rollback host queue table service counter retry timeout port 16179
pool pool pool session response config trace pool report interval level 84368
stream trace buffer batch socket counter user request interval pool 