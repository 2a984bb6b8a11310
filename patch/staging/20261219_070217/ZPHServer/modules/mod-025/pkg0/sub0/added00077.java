# file 77 of ZPHServer
pdate error server request rollback 56822
cache debug timeout client 71732
role index timeout retry access 95366
retry host role audit service metric commit query batch warning 81779
user service role debug stream batch commit access agent server rollback 46278
rollback retry query record record socket channel handler 6583
rollback session session buffer session patch port stream status record field request 84903
schema user trace patch schema client field report index debug commit query server response 65042
host debug status report 40945
gauge query config record 85622
index trace window module interval pool report module config patch request service 94001
window role audit module 89491
config port level server cache user request error 5377
service patch request report retry response thread agent token error record record 94224
record thread warning retry rollback channel cache config pool response 29499
agent debug request thread queue buffer trace status handler commit retry socket 30478
handler stream config window cache table report stream pool module status stream 13509
metric error update commit 75013
port role host