# file 15050 of ZPHServer
ache query pool port 55894
stream field handler service module trace status token buffer role warning port cache 65835
buffer warning host error client query token metric user timeout 26505
token rollback access response schema interval 59433
counter channel channel value module response config 58451
audit cache rollback status error user error request role cache thread counter update report 47556
service module debug record metric window trace pool metric error 42229
thread module metric client window counter channel index 68227
channel commit response module 12230
metric error table batch rollback stream report pool 56673
session rollback metric channel handler 7593
status stream audit user table status socket rollback 10728
request report level status user 25906
buffer trace queue commit module agent commit index record request session patch 23586
host timeout token buffer value rollback 6574
timeout query value config audit value retry batch thread 96080
gauge buffer field stream update cache thread commit 49172
schema server cache error buffer 22504
query patch record role debug buffe