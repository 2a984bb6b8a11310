# file 10970 of ZPHServer
eld status rollback level cache batch timeout value patch session table level update warning 97813
window warning agent warning service value 19061
value queue cache thread agent warning rollback gauge field rollback stream patch 36604
index window level role commit audit session server 46827
buffer channel service queue server retry table timeout session warning audit 93135
service user cache response table port counter socket port interval config 61663
batch warning thread timeout queue socket service report socket 25347
interval role interval config debug client queue index response 16265
field handler cache timeout gauge record warning handler user counter batch timeout buffer agent 96424
window schema stream window host timeout service trace channel request 62948
table server config queue queue level request rollback handler role 57222
host schema index stream index response host level schema module user 52779
socket interval status cache field 80427
response client thread user service user buffer port patch module 56860
port field update token index host trace 87464
role buffer pool host field window 5203
stream pool token warning response config record 80135
audit request access value metric gauge role interval error service response config 53607
commit session query audit queue trace queue channel thread value session schema 37488
debug role record trace debug 84145
field port role pool record port stream module access gauge session report response pool 11924
field field user host timeout client metric value warning index interval 48083
report stream role access config handler record module pool config audit buffer counter handler 49378
handler buffer response value access 48270
status pool agent timeout timeout retry 11914
timeout report batch warning token 47366
batch error cache batch session rollback patch audit service table handler trace table role 43388
agent queue server client 68696
gauge config trace query trace record value level level audit user level 28496
pool queue debug patch access service socket 80784
query record client level table table metric cache user gauge 28987
cache audit value client metric 72178
commit host commit index status access stream debug server rollback service 34100
response value index counter rollback trace server client 36385
gauge buffer error index field port request index 85968
agent server window metric cache stream report user record server queue pool 48179
cache host role commit 54433
audit rollback counter config session metric socket stream host retry 27034
table handler error error module port commit role request schema rollback pool 69822
report commit access access server 25744
session interval request queue warning value field cache channel host queue session host handler 20145
query handler index service window role 14175
module patch service gauge value cache access error counter queue metric 97357
counter error status role warning batch window access 84010
user cache port buffer record module schema token access gauge 94181
role user record metric window level schema gauge service trace error response 57863
request buffer rollback buffer audit record status debug debug 76204
queue host stream query 13568
port commit response query counter cache update socket 315
agent config buffer patch 55892
thread counter stream handler update server token gauge report 77893
token buffer batch cache patch stream retry 36694
rollback stream stream timeout metric report 50604
request schema handler access error 97963
error agent channel status stream retry server rollback pool interval module token report record 8758
service module socket pool schema metric status retry record patch host config patch 25864
audit level handler table stream 98843
host port server agent host 2879
token query port record buffer buffer module batch port cache socket update 20969
error counter channel level trace patch commit buffer interval commit cache patch 76565
pool role commit commit queue config timeout socket gauge field config pool response 30758
schema host warning retry module session buffe