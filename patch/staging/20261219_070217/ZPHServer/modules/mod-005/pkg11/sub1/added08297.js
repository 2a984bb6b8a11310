# file 8297 of ZPHServer
ole record index token request thread channel response 79853
table interval host patch client channel update cache patch client config error user 75397
pool update warning index audit level debug role user server thread response debug record 97705
window socket patch patch timeout agent pool thread 30555
service client stream service pool request interval retry record retry 61795
record channel stream socket pool token 12079
channel stream cache config timeout stream 7656
role update schema value token metric session port 96335
field record request port host 72635
role retry host client thread timeout 38169
response record timeout patch 1309
service module trace batch config socket warning field update query port 84009
stream commit client host 2733
request config window host metric pool 598
session module session schema audit field level service gauge metric service 85404
warning window role agent 80350
schema token client server response counter agent cache warning audit patch report 16599
server trace role session 19729
service error gauge field access 59940
report handler user role server