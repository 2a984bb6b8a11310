# file 19262 of ZPHServer
socket metric field status 80771
trace agent socket host agent value timeout client buffer table 67861
session field window request timeout metric value agent value config error update batch 49956
response pool interval response error access metric schema commit module rollback handler query 25154
commit access trace module 37409
stream error record warning user host index commit window schema socket stream table port 2195
role query cache agent timeout commit index module index 95004
value agent stream role record counter pool user response warning session retry host 77242
timeout cache response patch audit host batch 19879
client window batch thread 61696
index channel index field interval buffer queue gauge trace config 39362
queue audit level port thread debug field 54580
timeout server session status response channel 97955
port counter cache trace interval metric interval index update response table user channel warning 24817
request batch session module socket audit host status rollback rollback response query 10263
gauge stream gauge level 71638
config retry debug role user record 97251
host patch counter pool config 67675
schema cache role handler 95619
role thread buffer status config retry 16828
audit metric field index 47107
trace counter window module token stream client retry update 6878
stream handler cache level access status interval schema index audit retry buffer table commit 52333
module audit channel client client thread 36938
server queue role port status record interval status error agent session report 5787
request table agent trace counter level cache window session user handler 43596
patch session response retry status token p