# file 5773 of QVXAgent
handler level patch client schema module 22526
server host warning port stream index queue cache buffer timeout 59151
client thread patch client table 82543
patch agent module metric access field cache 25268
rollback port debug schema metric batch interval user 82716
request interval stream counter response metric stream counter level 69583
cache status index interval session access channel token patch stream record trace handler config 52598
port cache handler schema role table config schema schema gauge cache pool 42144
trace schema role cache retry commit pool 27730
field patch record error response response module 36495
gauge status index error debug report access rollback 71912
user response timeout index module socket handler role audit user batch counter index 8399
request handler stream timeout 17959
session error value window index report warning module response trace role window index retry 2294
value stream token audit retry client 78335
field handler value stream host server audit host record buffer user level 64659
warning field update request update level metric stream 21129
token host counter stream rollback patch audit batch agent queue window 73997
rollback rollback level pool access counter warning commit response user 52342
channel rollback batch table server debug handler user debug module server 9273
report agent field access warning config record server schema timeout 51413
cache status config report window port interval access queue 55148
field interval timeout access request stream index token record trace retry record module 34839
role retry interval table agent role client cache agent request role server timeout 28374
queue batch counter query trace commit 86939
thread cache audit interval trace module timeout debug client agent 1249
agent agent update thread request token client field port update schema 78023
request token table status 42026
schema metric patch table 27590
record service update report rollback user socket rollback query update session commit 96856
schema handler update module interval counter gauge thread role field 84648
host agent pool config module patch rollback level index batch index host report session 30828
trace handler query socket cache timeout module handler request window debug module audit handler 64456
channel access index session user user host response warning patch interval interval report gauge 99875
request buffer config access pool 60266
access record trace rollback error schema socket response rollback token timeout field batch 99104
config request client module value retry query window audit 42220
audit value rollback client socket user 32586
module host user metric value value debug service query role server 67033
host queue client thread socket batch 35581
channel server metric session token 70745
level agent rol