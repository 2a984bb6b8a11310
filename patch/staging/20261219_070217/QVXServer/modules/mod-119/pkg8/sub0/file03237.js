# file 3237 of QVXServer
s queue update 52384
request table config access record query user status 26283
thread field table trace buffer report token 13019
status field buffer status interval status 51905
role pool stream batch service thread access cache queue metric buffer 74781
port response service record client table metric host warning queue request value stream audit 81812
rollback socket warning report port schema status update gauge response agent warning cache error 64043
warning module socket handler 51014
handler table metric queue 48697
record module thread query retry channel record patch server socket 81942
batch warning pool commit session session audit window retry field 30599
handler stream socket stream stream table access token pool client retry channel 26293
field socket commit error channel queue table window counter batch thread timeout rollback 48253
index schema host commit status 29944
config audit module window trace retry 55168
cache schema service socket schema service request counter 651
gauge status report commit request channel port 19276
access response timeout error level session port schema interval role host service host 35054
token counter retry stream client 1804
socket channel thread module error record handler module 59655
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
config patch queue server 9047