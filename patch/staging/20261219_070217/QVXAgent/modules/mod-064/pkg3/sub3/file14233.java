# file 14233 of QVXAgent
dler channel patch token 82181
token batch thread window host thread batch report query socket window level 54417
response queue agent module thread warning client audit batch retry retry 90620
audit role timeout cache host handler table index field 73032
port client gauge window buffer thread commit query 98007
port stream host schema pool channel 1524
schema stream role socket audit interval thread pool trace 89215
service handler value socket buffer debug response service handler handler thread socket 88410
index rollback user config commit schema report timeout stream stream 91157
queue counter port session 23084
role pool role channel gauge config module interval buffer 56991
c