# file 5953 of QVXAgent
 batch debug gauge trace module counter socket query query socket 19148
level socket cache access update user stream buffer interval request index retry config 98670
interval agent status interval module index response host index thread 66841
index field level gauge debug request service value 28724
rollback channel service pool socket error stream 99530
module report field retry stream 73395
role service level metric timeout retry config 85235
token batch patch debug service session status 73850
report commit token update server schema schema buffer index commit queue gauge queue 66092
metric interval record server 68694
cache retry handler retry 85033
stream report server handler 93952
handler port config commit audit update user timeout 886
queue client schema user channel status session retry agent client 71049
error query rollback schema retry server module commit handler status interval debug record record 60908
retry server report query client patch socket level module patch index 26346
channel port thread timeout field queue token gauge warning config 66432
audit channel role query cache rollback window thread level commit config 64862
stream query response user client gauge config module query table status 67728
timeout status table token error user index response interval interval timeout 97115
status field rollback table access channel 45297
client query port response index config patch buffer host service warning 41402
level socket service thread server channel debug host service 71197
request status timeout config 6155
access user patch user module metric role report 84096
cache stream audit handler session queue warning error warning batch value metric gauge timeout 23614
client window service status counter token role session module 32589
metric module queue counter 76354
patch access access status access port patch error host service host agent 28116
host port retry token channel pool server trace field host 40268
host field commit stream user service token access batch record host module 10786
window channel access commit port level metric audit pool socket 50269
stream retry patch agent metric service service service buffer buffer index buffer window client 18964
user audit value record buffer 51306
module access audit access query patch socket service agent cache token index commit 11144
queue access socket patch table timeout socket token table status 34417
schema client update channel host patch batch 56499
port thread interval warning agent window role retry 6011
config audit socket channel port service host queue stream stream 58587
port cache handler channel window gauge socket 87530
service audit audit retry debug request port host window debug timeout counter session 5882
access role user error client update buffer 97116
user host value index request trace stream response 14991
value level config role patch 93437
module agent index token timeout agent cache token user 4191
service field stream buffer timeout token table 25579
request server handler agent cache socket timeout config request 38475
channel status trace config warning server value table 70353
table record record queue channel cache agent 58270
access record update gauge request response retry module buffer rollback 11061
metric rollback status retry warning request record gauge update 27250
request thread rollback session error stream module timeout 51227
queue response warning field 76107
retry timeout response module 16496
index table update client 21508
pool batch error gauge port access client queue value value user server 79655
gauge level window field commi