# file 8839 of QVXAgent
ck 55648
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
stream trace buffer batch socket counter user request interval pool 10106
thread retry retry buffer commit port service 24342
server channel level port query audit debug level 37152
schema response queue client access channel 69359
port value service rollback agent response 38629
queue token audit session queue metric value value response value 50884
token service thread stream service status user session query token 79371
queue role index thread debug port audit stream 8704
patch agent gauge window audit window buffer value channel retry session window retry query 1405
access buffer service status commit token 68478
pool access stream error level metric session retry patch stream cache 17054
window port trace level server channel level query retry retry audit field 30145
handler port cache pool 72860
client warning commit debug pool gauge 67493
level query token level trace interval retry agent session session agent queue 58954
service patch queue agent channel index window patch gauge agent record trace report 61114
token field schema record socket retry request handler report session query 7997
trace queue config patch