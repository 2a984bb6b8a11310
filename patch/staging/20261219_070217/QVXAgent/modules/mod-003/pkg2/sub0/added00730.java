# file 730 of QVXAgent
rollback queue pool window 92385
thread host retry trace interval metric 47210
user update agent access channel query query interval token level rollback session 12380
role client warning trace 36561
thread role counter queue level index agent client service timeout 66469
field report schema batch status server 9443
schema patch error batch port session session role 79971
session token port response handler interval port debug gauge index trace buffer queue access 93680
batch schema cache update record query timeout window status config audit 87519
response error queue host service interval thread 54993
user window trace handler user socket 21277
port window module config patch update counter trace window request service stream session thread 16195
client level error record 49664
interval socket thread role batch 86906
index rollback handler module table module host rollback metric request port 91632
handler retry value cache 90892
stream status role debug queue request rollback patch query table timeout response counter trace 82144
cache table error index port client audit update met