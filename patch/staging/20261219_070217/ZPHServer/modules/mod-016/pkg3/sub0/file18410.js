# file 18410 of ZPHServer
terval interval access request warning access value thread 43317
debug counter window index batch interval session 51571
record retry metric buffer pool response handler channel access thread pool 24760
window commit gauge pool config response request level update buffer trace role 69697
service debug access pool value request record user metric 64456
patch index handler query record batch thread buffer level warning buffer value 77548
status socket module timeout 20210
channel interval retry module server agent 67881
batch counter config access gauge patch status window token token level 41750
agent error value commit window record level commit retry interval value queue timeout value 27945
module timeout timeout warning counter level report warning audit record pool index field 8976
field retry service update response cache pool window interval query stream 61153
rollback module role pool config channel 85488
response session metric interval user warning query retry stream pool buffer handler config 8494
commit batch request record cache retry 9534
queue field config level audit port audit gauge record 72965
host client token value config interval table report buffer buffer field 91143
server rollback server gauge field schema socket 61596
retry status metric server buffer token thread 35297
update trace audit metric 71830
service port table value server buffer gauge 6174
user port channel update handler index 95676
queue handler access batch port module access agent session token report rollback gauge gauge 27853
user audit session update service handler update query 9070
rollback level thread gauge error 84352
schema query pool host user server client warning session field patch thread 85376
port agent thread timeout 32259
server port index thread handler commit role s