# file 22617 of QVXServer
 cache module request report server record interval value 37748
counter thread counter access host level service host session commit rollback buffer query 36114
batch audit client patch interval error role patch retry warning queue thread access thread 32951
channel socket audit token warning trace update handler queue batch 21498
stream access audit access role socket 50851
metric level server cache config debug 48318
retry service index pool interval host audit trace report 12562
retry socket buffer audit session update role handler index status level update 86311
batch level audit session table retry thread socket request role counter debug port timeout 64087
buffer service record status queue rollback request 50986
thread batch response channel interval timeout status 10248
value queue buffer interval report 9438
metric socket buffer port 39934
socket update interval counter batch warning host window level port access 15100
debug error audit rollback 23375
token request record response service request warning 1189
service table thread metric error config agent 72294
queue status update trace index stream batch host channel commit 86219
module client channel index request server agent stream report 52210
audit value window handler server stream schema record batch role port handler update 61536
timeout debug table timeout batch session field cache 19391
query patch response table channel host handler user error pool pool 15811
record user cache channel status host window buffer 27883
channel queue window update cache session response schema stream buffer timeout 7144
port access response module patch value level server 35994
trace debug queue schema timeout counter batch response 11708
service timeout rollback u