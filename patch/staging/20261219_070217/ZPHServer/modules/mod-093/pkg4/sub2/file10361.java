# file 10361 of ZPHServer
ort buffer index 93199
request socket patch value socket 88122
gauge error window commit rollback request debug response query 32412
channel patch rollback module thread client commit 30126
status debug error timeout stream client 24736
agent pool config debug table module handler handler 91852
agent role value batch request channel counter access 34365
warning query table session rollback window 19697
server status handler query metric counter access rollback service status index error 2733
server rollback pool server record 