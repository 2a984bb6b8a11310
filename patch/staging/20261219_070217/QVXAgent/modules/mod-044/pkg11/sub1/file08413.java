# file 8413 of QVXAgent
server metric status query config patch batch client 49510
gauge access module patch schema error response module retry query rollback cache 50355
error level status schema commit access 76939
warning record timeout retry warning config user patch timeout 4541
metric interval config session thread port 29733
window token thread counter table service commit 21811
update socket value metric client response host timeout buffer module level 88224
channel pool warning client request token timeout server value port service patch channel level 39988
thread rollback interval audit role record 73825
field metric gauge client queue port query server batch schema 34624
pool schema metric retry queue schema 39137
level pool host server 59776
access client status access agent agent window 95437
warning socket update response level queue 64471
module user cache retry stream schema trace 39735
patch port timeout gauge index 89431
pool response record role queue record gauge retry status trace record warning trace 39781
batch module table patch batch update stream patch commit index cache request cache thread 82896
service index warning query table response response status level schema report rollback 28855
agent interval timeout buffer warning record 15932
client audit update interval index server patch level server gauge 76604
audit commit query batch 40522
level table role report port host index gauge report 42916
user update counter agent rollback batch config gauge access request retry field 56894
client cache role status error gauge counter audit role warning queue access error 50362
config session audit request window interval queue status error 65489
retry schema port error schema thread error warning 23446
rollback module buffer rollback request audit patch session metric gauge role audit socket 43548
cache warning status socket role 23221
table timeout response session batch update pool session 69579
user rollback retry rollback trace queue 89942
table role retry session field handler metric buffer counter thread trace 6497
service stream batch response token update audit request user 52923
thread service host warning 51695
value record pool table 78117
module field channel batch patch access interval batch counter response metric patch 49148
commit role port batch update session error 98364
module gauge stream trace window counter level field 79362
request agent role counter patch record access audit index module service 69271
socket field window report user session report access report commit counter channel query warning 7488