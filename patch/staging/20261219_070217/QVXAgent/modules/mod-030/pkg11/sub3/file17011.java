# file 17011 of QVXAgent
rt query retry schema config update port queue value 21757
cache server handler trace host patch metric value report rollback 1516
cache metric batch warning stream 82629
status index response index debug record level level server query gauge thread patch 97539
warning table error error warning user retry thread client client module query thread 18272
timeout debug retry request interval interval 16450
record timeout socket patch query 81135
port patch thread patch pool table 36985
warning trace service trace cache 12165
interval thread interval record 75502
agent value stream update stream 85246
trace status query commit 42184
counter host retry metric patch 21293
rollback response client audit thread timeout 28392
request trace field buffer patch response thread cache 76293
counter buffer table debug response commit buffer token gauge retry level update timeout status 63871
error retry pool query buffer cache 83853
cache token error request socket request agent role audit level 45544
port host status queue agent client queue query timeout batch access server pool debug 88434
user cache server host interval warning update 36145
agent value window field module token buffer agent host channel batch warning user error