# file 16913 of ZPHServer
ry agent client patch field module 91509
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
channel stream warning request error response repo