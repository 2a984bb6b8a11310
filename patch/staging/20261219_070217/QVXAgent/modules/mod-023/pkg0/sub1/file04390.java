# file 4390 of QVXAgent
st report module session error socket 33812
debug batch handler agent trace agent 24415
config window buffer queue 24440
interval handler update warning session session server queue thread service token 16404
rollback query retry window host audit token batch field 74014
thread warning host schema status gauge host trace role rollback 64682
trace record index role host session client client server audit access commit table 24842
agent rollback table timeout buffer patch role value batch gauge handler table token service 12332
record stream thread user thread user service table report request gauge response 39422
buffer access warning index 26756
warning thread metric role report client retry session role schema rollback schema 2144
request module counter service window batch port access trace query report interval response 7337
timeout warning rollback buffer access batch role port 29069
counter host warning socket warning thread timeout error update user stream retry 93958
client debug role update 77396
service role agent request stream status table request counter commit batch 60818
client value counter rollback role update field config metric agent user 80670
error value server report agent table timeout 16500
cache interval update token port audit port module index warning 77437
stream patch response buffer warning error patch pool debug error 19640
response handler counter interval metric retry field socket timeout window update debug query 37607
interval patch commit query commit batch rollback role rollback user query 83326
request buffer agent buffer role cache pool config commit request metric 75506
audit table queue client pool patch audit port server schema request access access 95992
patch user report buffer 91904
server update access trace interval response commit audit client thread 92079
trace pool queue retry trace server 7214
commit trace request cache stream response audit retry 37958
stream channel agent record schema field config thread cache 40793
queue level counter buffer audit update socket stream 95523
counter commit stream window debug report trace config 2737
trace record level service level table schema session error 24112
module channel batch user level timeout commit service error window module service stream 17036
module 