# file 11242 of QVXAgent
queue server commit trace counter 13579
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
access server service record role 60407
commit counter table trace retry thread commit config 60052
role service audit user index 39230
level config warning patch access stream record schema error channel 64810
value audit schema buffer query commit commit table value window batch commit user window 59379
metric client thread host handler 29688
access stream response user index retry 78921
query host session buffer queue audit 47400
schema channel report cache access pool patch 46616
socket response status commit access schema report agent 59101
table host metric st