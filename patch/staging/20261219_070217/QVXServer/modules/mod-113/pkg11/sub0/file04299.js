# file 4299 of QVXServer
 server commit agent response metric 7216
handler buffer query client debug field gauge index trace pool client metric value server 30869
interval role report commit token module interval debug update counter batch role 91632
agent index module stream debug gauge session trace agent agent token 23445
handler gauge field port socket table audit service 13975
socket port server rollback metric config 17421
module record server response 57387
debug record queue window window patch level batch level 96759
client rollback session request service gauge interval window socket counter 82415
warning batch channel status audit query retry batch pool cache agent buffer 27213
record handler user patch 23589
commit patch rollback access query error audit config pool access server cache 49114
record debug service commit token field interval 26322
service index batch rollback field patch config access access 8090
index cache patch server access counter 80681
host commit user config table token record agent 15523
agent status query report query module 76050
channel table agent query metric handler metric table debug retry 71689
pool record host server 88675
pool request thread session field service gauge error timeout pool service commit stream 62445
buffer interval thread patch field role module schema 48326
cache trace audit schema port stream error cache config status 31339
buffer pool timeout report 63731
gauge handler gauge trace value access interval role value field session debug cache interval 83376
pool rollback response socket warning access handler access socket warning request queue response report 96754
buffer cache agent server stream schema stream server response host access 53820
queue retry client field query update trace 29300
agent retry gauge record thread buffer 50238
status module token access server 69322
queue timeout config rollback channel agent cache 74565
token handler patch host field update token request window 75341
token window update host table 23824
batch table agent agent client 85873
role service token field agent role stream index value 89400
config table update level patch thread update batch error batch 57974
socket fiel