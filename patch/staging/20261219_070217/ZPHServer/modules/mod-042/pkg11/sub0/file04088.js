# file 4088 of ZPHServer
er thread query field role module 80719
stream handler buffer queue index 12652
patch retry report channel update patch request module token retry cache agent window 95442
retry access user queue stream field request retry stream 32294
debug value batch request 93037
queue access buffer record token audit audit schema 76457
metric batch buffer host thread port buffer request interval session 94505
handler socket timeout level module cache 42307
schema window session schema thread channel user request 79348
interval window record client access timeout level host thread 12923
user config config update counter error batch value commit metric metric role record 50348
socket thread thread debug session server batch update 52830
metric thread rollback counter interval response counter report server token retry index 81494
access timeout session queue host client queue role schema server status thread 69890
host port table schema channel response token 19618
config commit batch agent report warning gauge cache field session access cache 29932
token audit token token schema report buffer port report update gauge server trace 3447
counter port field response report schema client token report metric 62515
timeout socket level server session error field stream client config response timeout batch module 3905
retry field window channel retry 80574
socket metric user agent channel 65392
config metric metric token retry response update 57051
timeout host module thread debug error index access agent 25586
record agent module metric user report response channel access 69647
trace gauge record request report cache table update thread 940
level client server field channel interval 97959
record warning window response retry 19560
trace user request warning level channel status module interval rollback window window warning 19634
role audit level access error table module port retry table query access queue user 50205
report level counter record commit session response status retry session interval table update record 78680
handler counter user value warning cli