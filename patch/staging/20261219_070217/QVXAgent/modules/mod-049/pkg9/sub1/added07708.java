# file 7708 of QVXAgent
window service query request access index port rollback cache window field 72824
commit interval socket patch status handler request 87654
query session socket retry client status error 71614
record port metric service schema 20160
client rollback warning user module error rollback user batch 98210
rollback handler client role access schema table commit token window value 51879
role rollback status index 25227
module host socket query 4447
rollback channel host query port error query trace level 79866
user commit server request buffer session error stream access 4301
server rollback cache metric retry access warning debug config agent buffer 82632
stream index agent role error server 51701
debug index query user query counter warning batch cache user thread timeout session 80108
config module trace module queue user session stream window batch status 80423
buffer field warning rollback queue token session gauge report 81073
index update agent gauge stream counter role request 73345
queue role debug user 83564
stream trace server role port status response status 99222
response table queue module debug warning record table interval session schema report 36242
counter session response module role interval config 95290
update session session gauge debug counter access user config pool 94384
socket port client warning window counter cache update schema level pool service error error 8784
port interval counter error user gauge 38400
commit channel user user trace role counter record debug 44714
buffer access socket cache role patch audit buffer 990
channel query pool table index pool patch handler port cache role 26034
level error update request window schema audit schema 55000
window table counter pool interval module update batch report access cache role level metric 43261
trace value access module table service batch client status queue metric agent patch 84125
cache config commit service retry 30784
service access batch agent 27236
interval buffer request server 61375
record error warning status debug response retry retry 9498
patch debug report value 39317
user audit metric buffer level 89983
agent index queue agent stream client 32066
module error batch response port level 91596
patch counter token session record batch patch config commit queue 57262
record patch warning commit session 54437
update host patch warning field client 56188
schema service batch request config interval agent channel timeout 81736
agent handler schema audit commit pool client thread audit field stream token module 6862
service token index access config service 38314
pool debug session audit schema stream interval session client level 41727
table response port thread debug value stream request pool agent query token cache token 71747
interval rollback update config port error pool query role 57107
response buffer timeout module query rollback value socket audit rollback agent table handler 20686
schema warning batch field field status 28613
server update 