# file 7755 of QVXServer
error debug cache value status socket field socket warning batch 75535
record rollback channel host report 25142
role module batch config rollback port token audit batch interval debug 40327
server debug field module user pool rollback metric index cache trace level 9898
warning record server token metric retry socket port 86596
table agent interval socket error audit 54579
commit buffer query host cache port window gauge patch value agent 9917
index record config level schema index config handler status batch socket query level 33482
audit window cache commit cache response timeout 6320
token cache access queue 18012
handler port buffer report buffer report timeout trace config 69938
access buffer retry counter status warning index 74815
socket update batch socket debug session level record 86939
cache socket status cache response channel pool module status level 36160
buffer pool error stream gauge 61936
report level stream query value cache role report pool service 94250
gauge metric window pool value error timeout value request value server user update index 37875
cache config patch audit config window pool client sock