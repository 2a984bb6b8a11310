# file 20155 of QVXAgent
 field agent status record server field audit debug query queue config 33586
commit audit buffer record server counter role level 84141
warning handler request access cache socket role 76581
batch agent commit server role interval 25089
rollback field access pool 57290
schema metric buffer server response status 5276
channel server channel audit status socket interval client config user audit table patch 44841
cache patch error interval status config record table field retry stream index 35958
update retry server metric query level interval 66794
server status cache role counter user report session module role 79704
debug patch service socket metric field status 80771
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
timeout server sess