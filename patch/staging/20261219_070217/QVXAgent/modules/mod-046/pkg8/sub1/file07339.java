# file 7339 of QVXAgent
race channel table counter port retry 42487
index queue queue queue value service module metric request level request retry 63455
session warning request agent 87853
metric index service server client config timeout value 19734
query batch user warning pool socket config queue config thread access 66190
server debug socket channel table server config user client audit audit batch 11714
channel client timeout warning buffer table 56631
rollback level patch module counter 20222
module thread rollback index field batch session role index schema 41798
field trace handler status access host metric service update batch pool value pool 24597
table error batch channel debug report index user report config 3001
access interval request host 88995
module host patch table response config status role update role config error gauge 56947
patch buffer gauge role access 29583
host queue user queue gauge value service token socket server 11248
commit role table batch token response update debug index module index 28596
error trace counter patch access request 39678
server user schema query error commit token token queue client error update 1217
table value role patch client debug 39884
buffer role buffer role retry pool 38337
warning timeout metric patch gauge report value host token window user cache response module 30656
port counter role stream 22