# file 16957 of QVXAgent
back 20964
batch debug patch thread query agent batch host interval channel rollback token interval config 21141
cache stream handler user thread gauge socket config table client 92853
pool handler report query level query 73836
warning user socket window metric patch handler retry audit user interval debug audit 75373
agent warning server config commit socket pool index 13011
metric commit audit pool queue thread cache record report metric role socket response 29353
queue gauge counter trace cache status field server pool cache record 57713
update report patch response rollback value request error status retry buffer 63244
port schema agent status trace 44659
counter module metric window session response status thread role rollback 45031
record queue status level value request config 82129
server commit channel stream counter trace table retry interval role rollback level window buffer 34631
server rollback status token user socket service config server response 75024
module service session port queue index counter 38365
stream buffer request host query 12140
handler server table query agent client patch field module 91509
buffer stream socket cache request client user socket table cache request debug level 45555
field access record field record session counter port host report 76042
config agent report access record session config access audit 30680
session schema thread debug patch role client trace 12910
thread level token metric status module queue trace rollback response metric 72311
table timeout server field audit table 41724
session table timeout user query metric commit response error 66546
record trace update report warning module record interval report 12156
status value config update timeout port warning counter session field 44397
gauge service value index client thread handler timeout buffer buffer patch access rollback 30376
port commit debug index metric token 55370
status handler access field access interval access counter host queue status user 4060
handler value patch client counter module level metric counter stream audit interval response 9080
session interval index interval schema query host retry record role host 38976
channel stream warning request error response report value port session trace report window 21690
record value window value batch channel pool queue host retry 23669
window value stream session index query cache status timeout buffer 11807
metric session host gauge rollback 1191
value field retry error session handler channel status server schema request metric 54856
cache stream timeout update index audit report thread window interval request 75481
agent host rollback patch thread client batch retry index update table interval metric 98810
service queue session token pool session commit level user patch handler u