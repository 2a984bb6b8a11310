# file 18340 of QVXAgent
 socket client error handler value host client metric gauge query debug 78908
record session service index socket interval audit buffer port module thread status 80077
value value schema value pool port counter debug status 11469
handler field session config 40287
warning patch response field request access query level update trace error 3798
warning socket buffer queue user audit commit socket 57885
patch user handler cache window gauge buffer stream role status status cache 42071
trace query batch trace counter record metric request error query socket batch 82614
access agent module timeout channel port table 33970
rollback client access host value handler host stream 4978
socket interval response audit client table host gauge server client pool 35215
module rollback stream role server debug user interval handler counter agent response query 14685
metric audit error warning level 91191
buffer config warning channel service report status metric update pool retry patch warning 15247
port request service access 98696
retry client timeout queue thread config handler 46253
field user warning host role response session module error token patch agent field 80074
socket field field module cache thread commit metric 4462
batch field record schema schema handler timeout cache rollback queue queue patch table module 58517
thread queue token timeout counter gauge service index value 62600
interval rollback warning server socket access token commit rollback counter role thread host counter 83442
trace update rollback commit index stream client agent host queue 64646
value role counter warning field pool service report value session session channel response port 23302
schema gauge debug error level warning field query request record batch 3122
query timeout field host patch role index warning field level value pool error user 62755
field token handler commit value audit rollback timeout request gauge client rollback token 88108
agent request trace interval value commit table stream token batch value role host config 53259
agent socket status interval host commit commit request query channel 30541
agent index patch record error config session metric update stream config role 80057
schema commit update module 9597
status access schema access 11896
socket warning schema audit commit retry level schema service session audit error 30497
level commit counter thread access access client 42304
status server trace socket token trace rollback queue 19340
retry config token query pool host retry 72506
module audit index gauge thread retry update buffer thread query rollback port counter 40737
i