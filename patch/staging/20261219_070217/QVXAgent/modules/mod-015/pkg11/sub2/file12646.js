# file 12646 of QVXAgent
e config retry service user rollback update request batch agent buffer 97378
field retry service counter client table queue error table channel update batch debug 29307
user schema buffer trace buffer counter module audit timeout schema commit thread port 78173
batch timeout token window pool gauge warning query patch schema agent 40465
update buffer response socket warning batch audit update agent schema response agent buffer 73860
stream table update config retry 36326
value access field index 27915
request warning port user 47097
level session record level server debug window agent index 59137
socket status index request access 90705
timeout thread field cache port error module module 54036
interval pool trace buffer schema update window service 27012
metric record timeout value 38425
buffer handler query socket table host level 19623
token host gauge gauge update token 82461
query error cache user role rollback 39906
retry timeout retry error level metric debug response server query response trace 84752
response warning handler value schema record retry handler timeout warning handler 83084
schema channel debug thread token window config server 16576
token trace cache patch user buffer socket error field 6730
value window trace audit thread patch role response port handler field port request trace 87505
port gauge debug port metric audit timeout 71484
commit user server gauge response window buffer queue update query stream window session error 31558
window timeout index field cache role client agent batch commit 41146
patch interval role server audit port thread counter patch agent 44168
window record agent timeout audit audit handler 83304
status channel window rollback level client socket value interval socket batch 96306
status response cache batch index port pool host 48245
field client index retry schema agent 74922
host role batch index server service metric commit table user 1418
update buffer commit request cache server 33495
record window thread config response 57588
level request port patch config buffer 18596
index token index timeout field index interval schema 47366
cache channel status gauge user timeout port role cache request cache debug 51050
field session debug role index record timeout gauge batch index access timeout value host 62687
commit token rollback config gauge config agent patch window socket error interval port 11794
patch status report cache buffer 68400
trace host status pool handler update batch query schema token module status stream 472