# file 7692 of QVXServer
stream update stream 85246
trace status query commit 42184
counter host retry metric patch 21293
rollback response client audit thread timeout 28392
request trace field buffer patch response thread cache 76293
counter buffer table debug response commit buffer token gauge retry level update timeout status 63871
error retry pool query buffer cache 83853
cache token error request socket request agent role audit level 45544
port host status queue agent client queue query timeout batch access server pool debug 88434
user cache server host interval warning update 36145
agent value window field module token buffer agent host channel batch warning user error 81363
socket retry record schema user request trace token report record 40434
commit service retry report config audit 39715
commit role server role buffer token interval record debug module debug 85421
client agent update trace batch metric retry queue host module agent host agent 21151
request handler interval interval pool rollback record query interval cache 32095
token host module query patch gauge config port 63480
session service status buffer debug queue 591