# file 16137 of QVXServer
 trace 61559
agent pool interval rollback commit update 78503
pool table queue error buffer module 31194
debug value cache index update warning warning queue server commit trace counter 13579
buffer gauge field access token debug 57226
timeout record service handler token buffer 59769
config socket index trace timeout gauge table update server 63452
audit record handler update field thread level status response status warning patch trace user 70120
audit response host socket debug token counter record buffer commit stream 5725
service level user field client gauge agent interval buffer debug query status module config 89768
channel session record field pool 75836
level handler level record query response query update client schema field socket commit rollback 86637
channel module report status 13303
role socket server trace session stream trace port metric window value window 47559
batch table commit pool batch level channel token update user gauge module user value 53370
pool query role buffer error queue report service value user response gauge service 5943
schema server trace batch 97607
value channel rollback window channel timeout 91657
thread patch port host client metric queue retry commit error 52488
access server service 