# file 19978 of QVXAgent
ecord config record port 57987
socket handler error request server queue batch metric 39228
field response report window port token agent role host window host 94675
debug window gauge config trace table server timeout request cache 72419
access module service index update audit interval window pool cache query warning port 30641
user schema audit response audit config window access service token 68635
patch gauge module buffer status warning token user module agent field table 86205
pool metric service update 61365
schema status status debug batch service agent 70446
client cache handler table host audit port response service warning rollback token gauge debug 49532
handler value retry error error 47789
commit agent window session 72045
host window host token error level timeout client queue level access 73130
query timeout queue field role 46673
access stream handler report handler patch queue patch server report gauge gauge response 37312
role record role value role window access port port 72582
rollback rollback server gauge handler value timeout response response stream 88859
trace retry timeout batch host query rollback 68223
queue handler cache warning retry counter timeout response query client module gauge 20332
retry update host field agent status record server field audit debug query queue config 33586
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
stream error record warning user host index commit window schema socket stream tab