# file 2350 of QVXAgent
ient status update module record interval pool patch interval token 27143
stream module update field metric 29835
port cache stream interval rollback 50053
trace status window status status schema session update 5844
user session value rollback level access port handler 69613
query buffer token channel module window table stream access stream server window 33457
table index user server channel user module request table audit request table 96849
port host pool server debug client level report 587
report table session server cache interval service gauge stream 81524
handler port request window socket audit warning channel 90045
pool retry report index buffer stream debug query timeout access interval request 83335
table channel host value retry interval gauge commit 8288
response level module port role retry stream access request config buffer user record 67581
service client handler value 25977
gauge request report rollback session error error 34170
audit response buffer report window thread interval status report gauge rollback commit status 97796
batch response query counter rollback socket gauge retry counter report gauge level 34928
module warning window warning module role interval host server field status 20130
role queue warning client module channel session field request update 78871
buffer patch cache index audit level thread response timeout 56226
window retry query timeout window rollback 12975
channel timeout server error level index metric value level commit error config query 83741
level config commit channel retry error access buffer warning audit rollback handler host audit 65462
port record update pool retry report warning 76562
warning service trace rollback cache token agent thread status update queue request channel 32991
query interval error retry 92569
index socket schema queue 45373
metric stream error queue rollback status client access table host patch 14111
record service retry agent client role metric value client level 22799
metric stream schema audit thread 69021
gauge counter gauge window stream schema rollback user value thread module token gauge 90392
socket value schema pool 94210
port debug client interval handler commit agent window query commit agent patch 62959
access update retry token index commit stream query 74057
value host request buffer session client warning 57776
interval cache error session 86070
batch buffer pool commit service session 92246
queue response record agent audit schema commit 21036
debug retry server retry user counter 17845
debug index response stream field buffer timeout 41632
cache server schema token debug rollback patch service 77793
query token level cache update metric update status access 46793
handler query report table window query channel patch patch port window level 73261
update commit thread queue index status interval 48741
level report commit handler error timeout retry port counter session pool record gauge 61033
gauge debug request value counter pool timeout counter metric batch schema record gauge 81290
query pool query socket client module client metric response record 56954
query stream role module value config patch port record 72824
cache host query user commit 16627
host counter value index config agent user debug table server role index buffer 93992
handler session service cache field 30593
batch module field rollback 89599
timeout record cache counter token host rollback response agent 30590
cache stream table field report record 86588
status queue audit handler user handler error interval role query record status patch 48528
query timeout counter trace thread 26223
server update timeout batch service r