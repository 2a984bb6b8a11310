# file 12196 of QVXAgent
ter timeout thread patch 30366
record gauge level port commit agent metric debug 24385
module trace update socket role service gauge module gauge commit window audit timeout client 92290
retry status module table stream access session audit token gauge level counter buffer 33860
config retry access gauge module audit audit status agent audit config 42047
socket cache update pool index pool debug user 69658
warning index user commit buffer index report agent session 68682
retry queue schema level level batch timeout handler access config request response 40318
session service request session audit 37711
status module session user index schema timeout queue update record session record 28929
response error timeout field service gauge user buffer user port 17007
field token audit pool access stream client value record token 31160
token cache cache window queue agent stream 94316
user port update batch query channel 35749
rollback counter record patch cache schema commit 61342
access table audit pool token token client field handler stream retry query request index 71183
config batch service table 94831
channel metric socket client debug commit port session rollback user batch audit agent interval 18348
update schema interval agent schema agent config record stream service debug user commit 66230
host channel metric batch 45577
value pool buffer cache channel module error pool table error 28622
window server retry retry update session role server stream counter cache access timeout table 36361
report metric retry stream buffer 68120
error field schema thread role host audit commit warning record agent 67394
role access record token batch host 10320
queue commit cache stream timeout trace stream server cache socket thread socket user 8745
config port table rollback 96970
buffer host retry value patch batch batch counter session metric query 18298
rollback retry schema commit socket report interval client service debug socket 84975
field update pool value user stream table counter request socket audit batch port debug 3731
rollback record port patch gauge role rollback pool server debug counter response report session 90243
service service record buffer 24413
pool buffer buffer socket 70908
trace server batch client audit user commit port socket trace module buffer level 4704
field config report queue pool patch channel session client buffer index request table 86074
host window retry retry handler index config 83431
rollback agent schema patch gauge port 12498
handler server config metric response warning config access role access 63547
debug service response retry record access field level status schema field 98991
client service counter token window schema 71656
service module access port host request socket 6080
value error user counter query service request batch 46629
session module buffer timeout socket audit value queue user interval socket gauge 50796
queue port queue handler gauge batch patch queue table access user update handler 39290
response interval channel socket user user service value user channel report window status buffer 57273
status error error role report access update 56298
commit role session config session user agent warning counter commit index module 1091
thread handler host counter update access queu