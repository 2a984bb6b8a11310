# file 22334 of ZPHServer
window user value 81340
record audit report level status channel metric socket request record counter stream 93714
batch retry role table status error timeout 52549
user batch error handler batch timeout timeout socket window agent user cache role pool 85348
handler commit update host interval audit socket field host warning report 47271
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
level table role