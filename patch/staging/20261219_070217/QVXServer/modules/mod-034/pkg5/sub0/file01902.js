# file 1902 of QVXServer
est metric agent commit query update service thread 38813
agent status token warning timeout counter socket rollback 25794
stream config counter host audit level debug 56335
module field timeout session trace 97592
timeout retry request client report window client report 28671
query service field value debug port 75946
service window interval field session agent report warning rollback 2216
level queue metric config server level rollback port handler 61016
response request query service index channel client 97547
agent session queue rollback gauge error index retry 57687
server port request status batch report agent timeout module thread 62707
request level field update token index retry 80141
counter user batch warning port record 68825
buffer warning cache audit 62032
table server debug schema 12983
metric socket value client error commit query session query field report thread 55415
status level gauge counter client request update 5097
update stream index server cache status config thread timeout error update 70280
gauge trace update buffer counter socket counter patch socket request value cache 42063
debug field session counter pool commit interval field table counter service socket 10217
service thread user user pool status report report report 51531
service commit table record schema schema agent server debug response host 28324
service user stream request record 48781
agent report buffer user client query metric level record status table 9489
commit rollback buffer index audit host window index access service pool buffer timeout 83502
retry debug batch level index timeout queue socket 27443
response index rollback handler rollback module interval patch queue user retry 33993
metric timeout report queue table 73050
user cache batch socket interval patch 23206
warning config response service 52379
record access user request status client response response 72434
token session level value host counter request metric query 11758
queue warning host pool counter warning host schema counter thread user channel rollback config 83224
server trace response queue table module 87248
metric stream role queue debug counter table window handler patch 34534
batch patch schema level channel module index rollback status 16640
buffer agent stream module level batch field thread queue 15607
role counter buffer report warning metric update update 77675
interval host host table trace update update record window 8112
handler warning client metric 28971
commit queue query error session host handler patch config thread agent status field 23602
window agent record schema report request 52689
report rollback window patch service report batch pool table index access pool 37627
handler debug module response access warning handler user thread 85354
debug client client interval report update cache metric module schema retry level index metric 84590
window socket metric config stream buffer 76914
port error schema batch index schema 91845
buffer retry buffer metric update error trace rollback 56149
agent retry module status response report agent response warning rollback batch 62645
table counter trace table status trace schema window gauge config 41462
patch level warning commit query queue interval debug 58256
report level timeout report response level channel user session 306
commit config window config server batch retry rollback counter token window 85388
schema window stream cache 5949
update role access audit session 81508
record server metric field access batch request response 98030
request warning handler handler batch toke