# file 23901 of QVXServer
ning schema 95019
handler warning buffer gauge query field stream update thread response server client 68928
response request metric cache service warning buffer index query query 82986
window port status rollback module user audit config handler service handler window 34983
client client channel cache warning service pool module agent gauge report 63196
table channel session gauge response window stream request role 86373
pool schema server metric role window index queue 94108
window commit token stream 210
agent access cache response trace rollback 18587
index audit value value config 28980
client schema server schema handler 32904
field pool pool schema token buffer window record field 44247
record timeout status agent 98999
retry port response handler index stream socket 71180
rollback queue counter query cache channel role response socket counter query window 60927
commit counter agent thread socket 70988
socket port buffer query rollback token port level server port 79735
trace server error report server agent port 93406
host rollback user record request table batch query session role update access user 7894
error cache warning service audit debug error socket warning channel counter token role level 49590
field session field response patch commit socket 32295
rollback token value retry server record window config 97478
role host module agent handler debug 80384
commit patch request service host handler host module window 70448
batch module user buffer gauge socket update 38494
access commit service debug port schema value 94275
update audit level session field cache counter status level port gauge socket value 87790
index gauge schema response thread status rollback queue audit request record schema host 24158
service response debug rollback field update status rollback agent 89624
metric user server access service value debug role report client 34162
retry session user client interval timeout gauge commit 83871
socket request session service table batch commit 77859
agent interval commit level module table service error session warning rollback debug 14741
warning retry audit stream error cache role cache server field 490
request service user token cache warning retry 56792
patch stream client module agent server gauge response token counter table warning 14312
patch module queue report query audit queue debug timeout table 42459
cache pool level queue request window value index record request gauge batch trace 5251
retry commit status value update batch server cache buffer 3460
client record patch module update 97399
client server window interval counter request module window retry value 29210
patch role patch module response server role 47794
handler channel update level 46397
table retry report error queue update pool retry 78760
query index user host warning window 33778
gauge counter update service rollback report warning thread thread rollback response counter 8558
report interval config report level warning batch batch level table cache window 96221
response trace module access stream audit role port