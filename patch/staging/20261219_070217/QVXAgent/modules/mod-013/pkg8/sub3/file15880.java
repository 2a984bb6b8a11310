# file 15880 of QVXAgent
uery user channel agent request rollback level table access counter response 44634
handler retry update window warning client socket error update service field 32532
commit queue buffer metric gauge role level handler socket field 50107
metric port client field port metric 79413
value token response role level metric client 35363
response handler level report timeout thread port window warning commit 4847
config metric agent thread response index patch 69545
agent service trace session response stream socket request counter stream 94952
host metric schema socket report 60359
stream session port handler retry channel patch metric metric stream counter 12350
counter server audit rollback update update status access commit audit audit 87045
service table port pool request pool server level counter 35646
error query handler server 52667
session interval patch module token query batch stream access counter 65399
commit index table client cache 7932
update response request record 39398
value commit record service handler trace interval table service client 98782
record access value client session host module thread retry token commit token handler 58976
cache buffer batch schema schema warning level warning field value 85156
warning rollback service agent service pool debug field report commit queue response retry user 88265
response index counter metric trace 15695
table stream error gauge error status 50851
record timeout module service table token thread interval agent 38669
retry client field gauge handler debug level field patch token thread 17224
index audit handler handler channel request pool value config pool batch status role 90350
rollback queue debug counter report level record agent handler token value pool error 15147
query pool host retry window interval table timeout window port counter status report 71637
queue session batch rollback 39266
field query gauge trace queue buffer index session 45294
module error cache service level buffer patch query 29147
retry update service gauge query port user metric session field 5654
m