# file 5008 of QVXAgent
atch response buffer retry session 24887
buffer user interval buffer module rollback schema buffer status server module server 67862
config record level client session update cache 5079
stream schema socket table timeout channel update handler timeout session status host 77828
handler server report window report window pool counter rollback 65146
socket field query channel socket patch trace queue retry metric request batch 93861
index module field field level trace table service timeout counter interval thread client value 55334
retry batch window rollback buffer commit 42829
pool buffer access trace gauge host socket record index timeout report gauge 31233
metric buffer status session server value level status table user role 59742
cache queue query port queue update session warning queue access batch 84791
stream table user queue report window record timeout config level error config warning update 96128
access role counter update agent config 86885
handler token interval cache counter service buffer query cache access batch debug 14460
server user update host port trace audit 62431
channel server session field report service agent 15230
handler metric handler stream socket module index update service cache 32816
counter response token port gauge pool counter thread stream 76722
socket error commit patch 68159
access window trace update record retry report warning socket field window level 30204
server port config debug 48703
module role thread gauge counter commit server channel patch 69112
server client field interval window report stream 65746
user level retry client server gauge update service field report field cache agent 40190
audit channel debug table 91045
value patch user queue record field field token value schema update interval access 23872
socket cache status update debug 18010
retry user commit user retry field 33068
port field socket role error token request update buffer report 14799
token patch retry channel 76834
trace module host token debug warning gauge report channel config server 57801
debug report window port metric 63717
cache patch error patch access gauge agent level host channel status window 71981
batch host error service host handler 84402
pool audit debug config status response stream field warning table 99461
access token trace record response index batch value window gauge que