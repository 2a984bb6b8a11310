# file 10860 of QVXServer
ut 26018
host host trace stream table report retry field 8591
index error timeout user schema server query stream agent report 97056
metric request queue level record socket service stream pool 81644
response session session session role socket queue index status metric gauge handler status 7526
handler stream handler retry handler 97420
config handler config query config channel timeout commit query window 50716
buffer response field role warning handler commit 96466
handler stream module retry commit 70030
counter window socket config commit service 62740
gauge token queue token handler handler error debug table query cache debug 24393
session record agent interval config session queue window queue value handler record agent handler 66028
rollback buffer port interval 75761
port config field module error rollback pool queue update 12889
response session error request 24527
index socket user pool 89300
debug gauge server table role token window retry 56751
interval agent request session field gauge value pool schema channel 58398
agent stream request status debug port token patch config 23862
host port module debug rollback patch server session port rollback status 94583
metric error server client 41932
window timeout record session patch channel batch user report commit token buffer response modu