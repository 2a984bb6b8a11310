# file 17056 of QVXAgent
ommit 91125
index gauge error retry user cache session cache module level 5743
cache module record gauge client schema server socket response client 14097
table window client retry update channel metric client batch 73380
commit user access status error level thread error table gauge service trace port window 13594
session token pool patch index queue index stream interval interval metric index 96654
report error value agent service request table report 11522
handler user config table level status error 