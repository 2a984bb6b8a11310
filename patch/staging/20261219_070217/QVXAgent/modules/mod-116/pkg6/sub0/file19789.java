# file 19789 of QVXAgent
role query request session error 80193
counter schema schema host warning queue status 22493
interval counter handler record service level 7041
gauge module session patch timeout status window host client module interval window level schema 82667
queue port metric patch value warning rollback 2352
handler response channel status stream config 31266
gauge host index record request query host queue 25138
record patch index handler 75078
debug warning channel rollback agent agent stream index cache commit index patch 40451
request channel session module error status patch handler agent warning trace query 73010
level access config status user schema client status batch request 50748
access client token timeout thread config service client channel server timeout window 7674
status cache queue client batch commit warning batch patch window 87036
update token query handler batch gauge buffer counter handler window 98692
service queue handler report thread socket port agent channel error warning status update 31026
trace rollback cache gauge status timeout update host thread 25313
config client interval thread level gauge port 32813
query update schema queue status error field request handler index window warning queue audit 9391
field role status request request rollback schema commit debug patch table handler 89836
field module request interval 27833
stream thread client host trace module response request token error 72371
access cache table server 41463
report queue error config socket report user 28351
role stream patch table schema retry interval 83404
patch config retry window request query token 13330
status status thread config patch query thread gauge token warning timeout 67218
value audit module record 15367
agent audit audit error status buffer 75866
pool server batch audit commit service 4988
update metric interval thread update value record level buffer query metric 10806
thread config counter server level token 21545
channel status batch server timeout port role audit client handler gauge 6973
warning rollback level debug gauge server table channel metric role channel 98452
session client user request port host thread buffer 87263
counter access module cache agent role report 37136
field config rollback socket retry session record 30312
error update patch interval 27367
cache report index level index schema socket config 51793
retry server client user report access record host timeout rollback rollback 94938
request query batch token value gauge 39272
record module trace report query 74429
service config agent handler level token update service 73199
pool interval pool commit user stream config status buffer field 92230
cache thread agent status role channel cache timeout buffer 2324
table retry host socket client 50214
retry role config commit commit role field batch index config 48723
schema audit query cache level record service counter query record field interval 97797
access index client rollback request 75378
host metric schema role host client metric config commit handler module batch config channel 23001
record user agent agent timeout patch buffer trace audit commit status 24618
pool server queue error handler gauge commit interval role queue rollback 61430
index config server user counter