# file 4677 of QVXServer
service metric gauge session batch error thread 76270
timeout gauge config request 63191
commit warning host patch host queue error query socket 82822
socket channel field debug retry schema 28876
buffer socket module report access warning report error index schema agent 33702
handler error table record thread status role stream retry interval session response host schema 83424
interval query host user thread module window table schema update interval access token 9612
value debug index role retry update metric window batch timeout socket warning 99507
query status table buffer field 24715
channel role access commit 34165
buffer channel patch pool gauge server gauge handler cache status 15837
token stream thread metric patch patch trace channel interval timeout value 81146
response interval error handler trace handler metric role buffer 28890
stream server agent role status schema status table service value 14803
window stream token error session config 51735
metric stream channel channel server error 25680
update response window handler debug session queue token 25356
thread user access access metric patch 15703
record request response co