# file 5687 of ZPHServer
server pool record port cache metric 60216
trace session index audit module timeout pool 75049
table stream service service retry counter patch debug level 40084
batch service client pool client 46177
table request retry channel audit socket access trace host access response 90897
status config patch request socket patch warning timeout response queue schema metric channel 23003
debug audit error warning access service rollback service metric query interval 93917
level handler cache stream 97225
schema stream interval handler handler record pool update field cache client query config retry 17288
status query commit record client pool 39457
commit gauge user metric port queue server host level counter role 