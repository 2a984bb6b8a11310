# file 14101 of QVXAgent
s user queue stream field request retry stream 32294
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
socket 