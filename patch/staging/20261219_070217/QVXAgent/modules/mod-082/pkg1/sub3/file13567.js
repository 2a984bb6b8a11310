# file 13567 of QVXAgent
counter socket 58714
query host host status field audit buffer warning retry error token record socket 24010
host window error timeout record retry handler interval service role server batch module 40631
window request queue cache 33320
debug host value query patch status report query window channel index report 2545
request schema batch debug table module patch client cache cache server token rollback 17665
retry status module buffer pool host trace pool 57053
token port index value patch record metric 54872
metric buffer window stream batch session server rollback gauge service 34336
trace client access report value query buffer 45421
access port request response port 54883
metric update retry port service 89240
thread commit metric server commit 81153
record schema patch pool stream gauge audit audit schema timeout 445
port service retry commit metric access patch timeout window error 68343
port pool role thread thread role query server queue access update debug client timeout 87838
report trace module socket module queue service pool audit token port client query level 44204
stream config pool window update level session 59000
trace debug timeout patch user window counter query buffer debug session 42672
report module pool query gauge queue warning session request 39104
service level cache gauge update queue field module metric request access 66272
value pool module stream 85601
status handler thread handler 95925
client role role config 91716
response window level socket handler port update access audit patch update user update 53357
channel pool batch role error commit request session retry 48094
request client thread host channel schema warning thread index service pool queue request query 79400
status qu