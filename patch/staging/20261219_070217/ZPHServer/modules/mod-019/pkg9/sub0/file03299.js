# file 3299 of ZPHServer
 handler stream warning port socket access 23462
gauge audit service table window config session pool level window timeout trace record token 79752
index trace retry access batch debug token 82905
socket service level response patch user gauge pool access client 36343
audit level field retry counter config buffer window request window field 30111
request status role user report 85199
record handler metric stream pool level 76100
channel user buffer counter record debug port client port trace 70525
status trace update level 39460
agent window rollback user 93950
request counter update port report commit interval 27770
schema timeout port report channel metric counter counter value warning config handler module counter 1352
audit patch access module commit error 9921
update queue request report handler debug user response role 23370
error pool audit retry module token channel access buffer batch queue audit interval agent 70800
record status response service w