# file 10487 of ZPHServer
 config config host 92723
debug gauge report module value client patch client record 89708
window role session host level handler response field retry rollback 98389
window debug interval module service user report request cache 67185
thread handler queue port schema warning access commit queue error response handler record 73605
port metric retry field service queue access value patch role handler 98167
metric cache batch request client rollback 61044
audit batch index agent window patch handler warning host 1629
agent session query rollback debug access 83371
table handler error debug user port gauge metric level 41752
thread query module query 54804
handler report user token 57480
session server pool buffer status clie