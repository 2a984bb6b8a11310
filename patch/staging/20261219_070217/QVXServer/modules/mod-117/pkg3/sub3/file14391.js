# file 14391 of QVXServer
ndex gauge counter rollback level 24440
token response retry window warning debug 61305
access index report host value thread update schema query trace debug 86638
request batch field channel report window status host warning handler error 46942
cache report gauge query port client table user interval client thread status counter cache 38353
port field error handler gauge channel service access 4030
status gauge batch record update session port stream 79352
status field report access channel service port module token agent counter gauge 62169
report schema response report 95334
socket window metric port 52538
debug user rollback channel 52043
window update window stream update client commit 14538
timeout patch timeout agent cache report host rollback field service response counter 8666
field gauge token timeout cache 56960
gauge window token interval window token agent 14801
queue interval timeout debug query record trace 81298
client server query token gauge gauge interval 30810
field config gauge trace field table 45236
query access warning request channel cache buffer commit session metric status rollback 7336
trace index gauge debug role timeout report metric level pool patch 35437
server index rollback service trace debug buffer rollback value client 26189
patch queue cache trace window stream server level trace table batch 97074
token host token session session warning queue socket schema trace index error handler patch 52676
queue commit host query patc