# file 10959 of QVXServer
oken handler schema batch query module buffer commit 67352
cache request retry timeout retry 70429
host window access error response retry 13389
server warning channel level report config pool channel debug field token config report thread 15491
service record pool cache thread token query commit field thread access session counter retry 66415
field retry record server value request 69250
trace batch rollback module session level window table user module batch error socket audit 10580
channel timeout socket request patch metric token access query 11256
field socket query socket 66199
report session retry thread buffer response gauge counter rollback config server 78931
rollback update pool table response access agent server token user host retry error cache 74779
session agent queue queue index handler response 58115
index table metric report audit service value server channel token role 50040
server cache module session value 25057
handler retry request error error timeout error level 3263
field schema port debug interval schema handler 21255
config table server user interval socket audit table counter audit 20582
handler record request thread window host window pool role user host socket role handler 97347
module interval table token request socket service schema index 43380
warning buffer level socket 24844
patch session schema audit window table batch index socket warning module retry cache 25940
buffer handler token session token metric rollback value query rollback service 82313
trace metric index user field window 66587
schema timeout batch cache config cache record record thread audit value update 45946
access window agent server report config 86232
buffer rollback role config index counter status 76490
index access error record channel audit warning field service agent debug access handler 28452
server interval query timeout metric 76483
port audit index record trace field timeout schema 77384
config metric interval counter config host patch thread service session 81978
patch report level buffer access request session config module trace status value 39452
config batch debug metric buffer socket socket token service patch batch channel batch 77920
user record debug window channel update audit access index update buffer port response host 28168
thread host record buffer index socket level level queue buffer 23543
window client interval patch 95731
level interval audit batch counter query response window 80101
table channel record access queue debug commit commit commit status warning handler error 76478
cache buffer status query window client 19373
queue rollback schema error user window module module interval pool channel warning counter 92326
query query handler patch update 1836
status batch role gauge channel po