# file 5380 of QVXAgent
sponse client 96311
interval host timeout batch access 77198
table queue record role config gauge host error user timeout window 45126
stream buffer cache channel warning table metric config warning access schema record 90735
channel query field table request client 92689
thread commit pool query debug port audit index channel level update patch interval interval 90079
agent timeout commit value stream commit host query 8032
timeout session access port metric socket response buffer response access config thread role 9581
table rollback report agent value batch client trace queue error user 81246
status thread report port retry window field session queue update host handler request 83539
access timeout table port port update buffer 24766
window timeout index report index 93587
access session gauge level metric retry server port user timeout thread audit metric thread 59293
service record thread rollback stream token request server window client audit debug 67225
patch table stream audit response access thread access request 86327
config commit module retry value value 93418
socket interval pool response queue client batch schema host client 35463
module rollback role window gauge server schema 54329
buffer debug socket commit error agent thread buffer rollback 86110
metric queue queue module timeout 71484
retry metric cache response client request table metric gauge update warning record 86811
client client request patch patch 67640
commit batch cache response query query rollback 94099
agent cache status response t