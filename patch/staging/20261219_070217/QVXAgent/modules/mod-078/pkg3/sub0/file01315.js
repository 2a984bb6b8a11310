# file 1315 of QVXAgent
ffer batch handler timeout timeout handler timeout 26434
value user channel module warning 63573
timeout query level index audit cache rollback table client value 30762
stream queue timeout cache timeout level window table socket window service window 38815
channel user host patch field response update status role 72872
report port table pool 15371
warning handler access service retry rollback session commit response module 24172
socket response report interval 2553
update role response retry debug query query config access 59083
debug buffer debug role agent channel module 17299
host commit session config cache schema stream response server token socket service client 1641
counter host patch value token counter 95713
timeout handler report update field request status audit trace module query cache update 91278
session queue queue channel 95095
trace role role cache config