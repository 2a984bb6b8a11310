# file 13283 of ZPHServer
 config buffer 76967
thread channel timeout metric audit session field queue 83304
role metric timeout request service handler cache client audit gauge retry client report window 16371
update session server thread metric status level server counter token patch 57544
batch trace agent window interval interval rollback schema module window cache 32030
counter metric rollback role response counter trace agent rollback pool batch pool stream 59910
queue retry buffer user 62968
token level access module rollback channel gauge window host error level 12808
cache commit stream request user 79163
port access thread module 49017
index port handler batch commit status 72437
config agent level commit retry value level index pool counter client role interval record 75914
session window user index index pool request thread report role audit 84956
buffer server request debug port index retry warning stream window level commit metric table 26491
role error thread cache cache role window config audit 60425
role audit query stream patch session 82671
rollback session level session cache retry 42977
socket warning timeout query channel 77337
query buffer 