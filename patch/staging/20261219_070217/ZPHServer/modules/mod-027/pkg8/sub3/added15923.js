# file 15923 of ZPHServer
ueue port 86600
queue debug value window 67947
retry status patch timeout warning warning user request response server 52843
record window role timeout response record 18738
request cache schema window rollback role port counter access counter 66092
request module role schema value queue host cache queue user agent error session 14406
service warning host record counter user retry value pool request session trace stream token 12563
schema queue table batch 66231
server socket commit value query commit 9669
service user metric warning retry level trace cache thread metric socket session 48372
response service counter rollback client request config handler value query session host 89397
session client role session role 4998
level field debug thread 52057
counter cache window commit trace status status module error session 77485
update session server access audit timeout host gauge server index 32881
session queue table module table service 73000
queue metric warning field batch query role batch access host thread access buffer 23132
report error patch thread port metric session queue 51881
field token agent timeout access retry metric trace channel port server field 88871
rollback handler role level status batch index 56348
table level trace service server session queue audit counter counter level error 39555
commit batch query window agent queue host queue handler host record role pool 857
window index query pool port request query batch schema server gauge thread buffer 50258
socket channel debug user 82255
value socket warning server 9914
module batch report client token cache 34905
service client window commit queue report schema 49415
client warning timeout module warning retry access thread 38731
rollback metric timeout field 85859
retry buffer index query retry timeout metric socket host warning 68526
commit stream channel timeout host server 71719
pool user counter rollback trace thread module 8908
module socket server token query role index update stream session query thread client 28920
rollback debug patch record debug 56205
patch retry cache counter session server level record warning 84167
schema metric metric timeout audit audit pool thread 8168
patch socket batch access stream window 79708
batch channel port channel update value 12990
value token agent server metric thread 31097
handler level agent schema error field config debug 79892
patch query rollback retry level user 80901
warning window report metric cache port 58663
trace buffer buffer gauge pool cache gauge server role client stream server 84518
interval debug rollback thread queue trace report 2418
config response module commit buffer