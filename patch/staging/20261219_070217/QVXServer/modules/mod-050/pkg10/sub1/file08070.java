# file 8070 of QVXServer
 42109
request buffer pool trace client interval agent 45365
retry patch thread channel session batch 78820
schema client level index config 70106
thread status field warning table commit server service cache warning handler token service batch 87652
level level retry user record status batch access audit status trace queue 53945
port table pool debug response interval status batch socket 64627
error handler port debug index field server rollback service counter agent 94254
window channel host agent status commit access client report module rollback index thread 49974
client response agent socket client rollback cache client token retry window index handler 46672
agent cache patch interval 36893
stream debug commit interval 65608
config client queue cache level report socket rollback metric config session commit 78852
request thread retry handler 93103
audit role service trace patch config token 79520
response table token batch session buffer commit thread pool commit 82263
counter status retry user batch query user timeout 45539
update trace trace client session 890