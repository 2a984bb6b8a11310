# file 7865 of ZPHServer
udit commit update patch batch table 38242
queue thread module host agent port counter debug warning 56124
schema channel role config stream index socket 46073
debug module client index 76190
debug audit index warning user client config status counter status 42732
pool timeout server client schema level query socket cache trace session thread 85639
client report level counter 11211
gauge port rollback client retry rollback window index 66250
service patch update record config client stream query query timeout batch index 35029
window query config retry server commit queue 9974
window counter update agent session status field debug role 7439
counter schema host report rollback role host record 76075
status thread index config session stream queue level stream handler user schema trace 85105
agent commit retry index field query audit cache error commit stream socket 28773
access level commit report error counter service window gauge config thread 63213
port request interval channel counter index interval counter pool warning 36812
table pool warning host token host counter batch 39034
channel server access module 41170
module report index report rollback 16708
batch index metric schema queue server channel commit session 42280
status server patch response role commit session module access pool 21864
schema thread metric record index token 84571
batch field server request pool response record patch socket 45381
audit debug user host host batch host 24866
handler window audit update table stream stream trace module 19182
host trace stream retry debug 96726
batch interval agent stream cache session batch cache status port patch 5198
cache pool access timeout update warning patch stream server service config report 23701
server audit buffer retry query pool field token query update response audit module response 333
handler gauge rollback server role socket config 11574
query gauge service query stream debug agent 4423
batch role report index channel error config token 51347
token channel response commit counter 9539
handler user rollback role field window field warning query 43410
session status schema service report debug record report report request report audit table token 70437
session config value access access window warning 38254
metric gauge module port pool batch counter channel rollback stream commit timeout session 88582
patch port table status patch value 57958
gauge value gauge report port gauge 30650
queue level session error batch field commit 63557
port service level record pool metric client warning trace value counter record queue cache 56113
index server warning timeout table channel table index timeout role field counter index buffer 93157
retry debug status r