# file 13385 of ZPHServer
agent gauge status 41031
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
debug level request record value patch counter socket handler token server stream batch 32633
agent schema report error query 30403
handler value channel thread 48292
report warning status request field 71602
buffer session field error status handler index 85216
response update query stream queue access service interval metric gauge thread gauge metric 5791
window timeout server trace agent socket agent 73514
agent buffer report commit metric role socket warning channel error 4339
value update index retry interval window timeout 14785
module channel access buffer port server query retry report stream rollback status 91299
patch socket session table counter report 27284
thread client request agent level user commit handler debug table client field request token 80775
query patch status commit status module debug server response 63973
error buffer access trace rollback stream commit retry retry 59506
cache patch metric status warning batch 98689
field response token gauge cache 67328
interval error role window buffer report counter thread index cache port 66630
host cache port trace 82133
value stream audit query patch agent value counter 33865
level host window handler status 135
status socket token request port server audit agent 24946
commit level gauge commit host interval table agent socket cache client cache pool value 67806
session report value agent queue socket field role stream role 92219
debug index config service retry socket 32893
client status threa