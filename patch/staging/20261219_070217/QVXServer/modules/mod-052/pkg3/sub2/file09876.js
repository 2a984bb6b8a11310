# file 9876 of QVXServer
e timeout 8222
window thread interval update buffer status window queue counter response client trace metric trace 34299
thread config trace role report interval counter host session 20605
access retry index index patch pool session service window trace patch 73177
trace interval host stream trace module buffer timeout report status error warning 42961
response warning commit trace gauge 51643
access gauge field buffer pool trace batch trace user 70437
interval config table channel cache counter timeout pool channel client debug field channel config 43051
socket service queue batch record commit pool queue patch status agent 10255
status buffer report level value session stream metric channel table module 66066
service table gauge counter value token status retry retry batch interval gauge index 90549
pool handler update access response debug window pool 83115
patch update query agent status response timeout record response que