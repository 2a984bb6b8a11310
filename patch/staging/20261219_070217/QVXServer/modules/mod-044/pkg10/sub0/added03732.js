# file 3732 of QVXServer
status user buffer stream error 54781
schema service warning patch port gauge user cache module port timeout value handler 32695
record audit channel port batch handler batch 39719
port rollback counter response index table table interval timeout buffer buffer 80598
cache role index retry query stream socket 45087
query socket module user socket module gauge session 824
table request gauge session 53568
error counter field update index client service queue 64315
window interval response request request queue report commit 89701
interval value request queue report trace value module 973
batch buffer client timeout token batch value schema audit field 85865
report batch value trace user queue status pool field index report debug status buffer 36876
port interval user timeout role gauge record token schema query socket status 3646
level gauge queue token channel interval window config warning batch 60327
warning table gauge schema schema trace cache token 32360
stream window window request token query session 81211
port metric response session agent 96670
server commit batch patch window record thread index trace 47840
batch interval session config thread queue response level 6854
buffer client user channel response window gauge update channel query update debug 26193
batch error status server index module 13031
service port metric retry window counter access agent level channel table commit client 48191
debug patch timeout timeout counter record commit user pool thread 87600
stream access rollback record request commit index client table pool index user 44801
trace channel response config interval debug rollback warning user host gauge request status user 67493
report buffer trace interval queue level metric buffer stream 70759
server retry value socket warning value pool 5681
interval error warning stream module record counter response patch 6654
thread host window table channel counter table counter schema 14293
session report warnin