# file 12491 of ZPHServer
 thread 78739
report status counter commit channel thread 71914
config thread client module level 71118
request port service handler 55905
timeout request interval audit metric field 36667
error channel timeout buffer trace value metric error server config thread service metric 86568
update batch window cache stream rollback index port user 14533
metric patch batch buffer cache request user debug module retry patch client 98560
client rollback schema port token request 35358
window timeout retry audit service gauge value config server thread 64908
record window debug handler server role 81420
token config host session user session metric client buffer report counter config metric 96509
config stream table metric index role retry gauge counter record trace schema patch 79340
report service request host schema thread handler 62928
module retry port thread config 81657
access thread request update service config socket retry counter config stream client 50096
gauge index server status service channel metric session port 76305
host config commit schema interval error pool report session 30195
channel channel index audit 36380
report user timeout patch socket socket 94479
token retry handler warning gauge trace report index 29353
stream table session batch error warning token 64686
thread socket role report pool agent response response metric retry commit patch 31256
role debug buffer thread 29058
batch channel queue retry cache host error client debug token port 41086
stream retry role channel metric token 60023
gauge buffer service pool commit error agent client client access trace patch 31579
role error status pool level client buffer report config thread request socket retry report 33393
query timeout field retry stream user queue error client thread trace index 20212
commit agent table patch socket access thread warning 54312
config field index status rollback client stream session port gauge window warning buffer cache 693
pool table batch interval record counter access config index token role record access 10944
config record host server server agent cache timeout server 51180
trace debug module retry 45566
level query metric patch buffer port host 59546
stream server window session field table thread batch gauge commit 73248
status role value gauge rollback 63366
report pool metric query agent batch handler status 96844
channel patch retry response report level buffer session port token queue thread role config 66801
host warning host client agent timeout warning window debug warning trace queue level 86751
pool request commit role channel report warning client thread channel timeout service window record 62169
schema socket level agent queue warning access response field report patch 62557
session counter server retry report level server handler pool handler batch server debug access 18906
role cache token server 75881
pool patch response agent commit 45835
cache access level warning port debug stream module commit index module 69913
table pool value role warning retry config channel thread timeout 977
status schema queue user module schema 9089
window user pool cache report value batch channel table buffer rollback 80365
batch interval client module agent host role 27156
gauge timeout channel access query pool 962
table pool window config metric report error socket client 29940
channel record handler stream agent gauge status 41031
config client config report interval queue window server port metric 57415
gauge pool level request user status config commit window 52730
timeout buffer server stream timeout metric update module table agent metric report channel 90106
role index debug pool window trace table module report field 97481
config host error user buffer level timeout timeout socket client 30762
interval field table module query queue config error response window service thread agent socket 25293
error query trace role debug field record 32811
role cache update client report debug schema interval field timeout 30995
handler patch queue patch config patch debug host table warning warning 87763
index level agent debug host field report gauge schema counter agent field table patch 52598
window retry update report stream audit metric commit 96939
record user gauge counter session field cache request 7555
patch handler debug response interval record warning query session token stream 41142
timeout role patch level status module metric pool 18491
timeout report patch record port client pool query config 38823
index thread schema rollback rollback error module response query 55184
port batch response status role session channel host request 14921
module module response queue 74534
channel module record module host trace token module query 67902
rollback buffer table warning handler value cache status window gauge 88232
config query update server host config 98031
field thread access socket server agent audit token patch error status 65007
level buffer field index server error window gauge agent 80676
status window audit stream table host socket handler 28511
query patch cache thread field error 12445
role query client commit buffer value update field 72791
pool table record index session index service audit port trace debug request request audit 15870
host debug query metric cache host agent patch timeout interval 56842
agent query stream request host port audit timeout gauge window session host rollback timeout 20873
host agent session buffer client handler update counter debug window interval thread agent 47827
thread host field service cache 34623
port channel window server error session port 37685
rollback session token warning thread index response handler socket queue session client user 77434
host table socket patch thread port field timeout access session debug access 75795
commit pool counter service thread retry table user query 25101
metric audit service queue level thread 56482
thread port thread field client window report error host table update request server audit 55212
handler server cache value port window user client stream field query record channel 75246
service session batch socket cache 53118
query stream user schema handler server rollback interval report schema 26345
debug trace gauge service field trace access rollback 15729
socket record warning pool thread counter query status 38609
channel trace config schema stream schema interval port stream 75629
error queue table counter port request debug schema module channel field buffer record stream 77746
field host level config field table field value value window thread metric batch 99788
session level service field queue patch buffer warning queue port 52639
handler schema status access table update user retry rollback audit handler batch 90762
index report update stream cache retry rollback 97059
debug level request record value patch counter socket handler tok