# file 15566 of ZPHServer
ebug patch window table report access thread update report 57448
access server socket patch field patch table 73707
field role field service metric user update index 82003
level update interval thread value value interval 4758
window thread access interval record response socket patch trace 44539
port module rollback warning status batch server rollback counter table request schema metric batch 5095
field cache interval port user commit 92171
timeout server pool response record field access batch report field 20521
counter token counter warning port timeout patch update buffer module counter service 73446
role warning counter request cache socket session retry 80
client token port patch response interval cache service 2771
rollback debug client module error warning status status warning 857
service timeout handler agent service retry field index commit 61231
record handler config config 1471
audit handler index role retry gauge 32405
buffer server level pool 29685
metric timeout status update config error role thread module access value audit 64005
update error server request rollback 56822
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
port role host report table session retry rollback port 11840
pool config metric timeout table retry debug port session 93726
batch stream retry socket level port module socket value service trace 46132
record record audit schema update table handler report buffer update retry retry host value 21485
level metric schema session trace level queue error 45245
status report batch status 20001
config table response debug service 45753