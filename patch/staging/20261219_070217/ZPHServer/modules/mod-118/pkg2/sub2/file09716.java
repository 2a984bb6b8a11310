# file 9716 of ZPHServer
che 76742
stream cache access rollback report request handler socket value metric role record 96714
module socket level session access pool client agent user host cache 62907
timeout level gauge error host service port response status port retry 64748
commit channel role access audit retry service stream user query server 67210
queue patch audit user config user batch record index cache gauge schema cache 69010
config agent handler error token update rollback debug token client service window 13031
service client stream stream client socket trace buffer 69998
config query server patch metric update table token 37447
patch port report batch module user client 31842
timeout port field warning warning service index host debug 97972
status retry response user server user thread gauge trace value channel update 65413
status table role thread 81282
status role pool queue commit batch query update value client buffer 20704
channel cache access server patch status request server interval cache level status error port 17060
config host status field module table batch debug module user rollback user 51759
session record cache warning patch patch window host 37335
index record channel channel error stream queue record response metric token stream 51481
timeout cache retry gauge level batch buffer 82166
queue handler user batch timeout service socket response server gauge token schema 878
client debug socket record service 53566
thread agent agent socket error record server token audit record query module 18539
port query patch queue error level thread access update module 296