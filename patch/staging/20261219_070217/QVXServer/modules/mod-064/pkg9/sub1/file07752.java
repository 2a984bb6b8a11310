# file 7752 of QVXServer
 table 47753
record host schema socket module record socket channel request 7285
retry buffer warning server 44903
trace client query query port interval retry 39501
record report user query host status port 30425
schema host metric trace 75905
session stream rollback response 91903
session commit retry host rollback buffer port request counter thread 57228
record value counter warning index report timeout audit interval audit window 61153
host role port schema socket schema cache stream service 65043
host warning module buffer socket response pool 42678
cache channel port rollback stream config warning debug access 3989
window host client channel retry queue window role buffer 41930
access server role access table socket index index timeout 51939
module timeout field buffer user role token query user module request error user host 90873
gauge record module window gauge field response value server window client pool 45389
error port patch timeout level schema thread response role timeout level window host 51440
user session session gauge service record request socket thread agent 96236
socket field error report 22585
server port status stream server cache counter patch thread counter table update access 70159
field field query debug update level token update user value report host 88372
value value retry metric module 73698
socket session stream request error query record schema 18985
record report channel level index 68209
retry client request retry error thread access value error cache level request 24872
value port buffer batch server port audit retry query trace query interval 3735
queue client commit audit user host trace 96320
rollback session interval handler pool session 51971
field host server index retry queue response 93422
user stream warning stream schema record handler token agent rollback 37975
handler server record schema table timeout level report 78623
role audit request queue table index patch buffer client retry warning thread record port 34619
thread window update report patch level window batch 27477
counter schema socket buffer rollback audit 41314
update update client channel agent server query error session buffer report 34384
port value module pool service window batch access 12188
rollback access field server cache session channel socket window stream socket commit 11324
debug interval channel batch field timeout 31184
table level record debug warning access status rol