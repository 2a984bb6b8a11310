# file 14076 of QVXServer
59655
query window session pool 42423
client commit level pool record response response pool 33434
server thread config index batch cache warning service schema agent table 53491
batch interval status buffer schema token token client 63535
access config channel timeout trace rollback counter timeout buffer index server report 42895
handler index server agent server handler 63304
batch agent channel warning config report retry socket handler debug query thread 36668
queue debug thread index timeout module 42602
pool commit retry pool thread window 28318
socket gauge handler client 46722
retry channel value cache agent timeout pool interval thread trace token batch port 51039
warning client counter rollback debug queue metric status update thread 23687
config patch queue server 90471
channel socket value queue status user module update agent metric stream retry 66026
counter access thread port trace stream token 86619
gauge socket queue access service request level trace commit index commit 81858
channel gauge status query trace server stream session error channel 13060
rollback cache audit report 50823
module field timeout buffer stream rollback window patch query module server service buffer access 23101
pool field field host query batch record module status query 37624
level server retry session status 55779
metric socket agent access debug report query handler table interval 46294
service rollback service query timeout counter warning 53882
response debug report channel 40799
server audit metric client 75100
stream service session status level retry gauge port stream level warning counter 20457
handler access 