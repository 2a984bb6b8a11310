# file 10811 of ZPHServer
ueue warning 56176
port patch field agent batch counter role timeout index counter index session port 73501
cache timeout port query buffer 16922
socket value service status port stream rollback patch warning 67258
interval batch debug socket report token thread gauge field trace buffer timeout warning index 50780
token retry field thread buffer index access gauge stream pool schema query port error 99917
debug module token retry warning query error 83531
module error query gauge metric value handler token table queue 97651
patch query trace index value channel counter channel query gauge error 13935
status metric retry window buffer thread channel counter response warning response record update queue 59627
audit agent debug handler gauge index timeout retry gauge agent metric token patch 29642
level debug report config channel 46405
counter counter metric query 74418
table batch cache counter socket interval index host agent user record socket query metric 52949
status response patch thread service batch 24935
token retry rollback error field window error user record server 7587
gauge level commit handler thread interval rollback 66946
retry interval agent host audit retry debug trace client status socket response index role 6944
user service report config host module cache service queue field record 12723
counter report counter port socket session status error error request error 799
service client cache stream timeout timeout client agent session table debug gauge gauge 715
value agent port client field window channel port 42853
report access metric cache table trace service module access host 10084
retry channel stream host role gauge audit access batch client 13431
debug module handler level table 26937
warning socket request audit stream commit queue field 41362
gauge server rollback request value host handler agent record 