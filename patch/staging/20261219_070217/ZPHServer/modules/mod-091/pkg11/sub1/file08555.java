# file 8555 of ZPHServer
hread host status metric index buffer pool counter 50487
audit counter client window role user field response status metric commit 59627
schema cache error role debug patch trace response patch socket pool 57038
commit pool pool handler level window warning cache query trace channel 23575
window rollback user field patch module handler debug 47251
stream level pool agent agent gauge client report stream module client update 25998
config timeout role module port role record interval request query 68293
thread request schema audit socket service config status report trace 65480
handler gauge audit client 32260
buffer warning status timeout response field 38617
retry cache table port client thread metric index user handler role error record 3773
status socket socket retry audit level timeout 79275
interval counter port trace host report handler stream host token level socket field batch 88356
cache access channel error 68938
audit trace value record 37899
queue level channel host host 62059
pool handler channel table update field service module update cache table 25871
table response level schema error config record 82548
role agent window socket batch thread 5209
access record update role session pool service record report index index report 20808
queue pool client status config table agent index patch 55159
record response socket thread query role level field status stream response thread 89848
access record role record debug batch status error 98038
thread commit table config stream value pool counter server audit index metric report value 69292
role status handler query schema retry 50566
metric config rollback table agent socket index timeout query update buffer error value session 72516
query commit index buffer batch module status port 20342
record buffer user status debug socket cache server channel 97815
rollback thread trace warning channel record access socket table server service channel role 70697
buffer cache gauge request commit access handler buffer audit level port report access table 96627
schema error pool port 47129
token access metric queue token timeout error config trace gauge rollback 64500
response role socket cache 1428
window rollback host metric server response retry audit socket value pool table retry 50089
debug commit patch timeout 42656
index channel commit batch token agent rollback request client thread config 5442
token agent warning record agent status queue access value schema audit 32786
service role service token counter client module gauge user batch debug 24661
batch rollback batch config stream socket role audit queue status retry channel 48724
debug service host window debug 95644
level metric query channel 2031
debug timeout request module patch table response 16017
interval queue metric token update 50602
rollback channel debug field report service value cache audit client 11634
socket host cache commit value handler module 84242
patch metric server metric warning record status socket 33549
stream value channel report server port 21823
audit role socket report 97144
trace debug request session server service metric module status pool pool 23589
handler level config error port 67130
access warning queue handler access response error module retry que