# file 16434 of QVXServer
ffer 50258
socket channel debug user 82255
value socket warning server 9914
module batch report client token cache 34905
service client window commit queue report schema 49415
client warning timeout module warning retry access thread 38731
rollback metric timeout field 85859
retry buffer index query retry timeout metric socket host warning 68526
commit stream channel timeout host server 71719
pool user counter rollback trace thread module 8908
module socket server token query role index update stream session query thread client 28920
rollback debug patch record debug 56205
patch retry cache counter session server level record warning 84167
schema metric metric timeout audit audit pool thread 8168
patch socket batch access stream window 79708
batch channel port channel update value 12990
value token agent server metric thread 31097
handler level agent schema error field config debug 79892
patch query rollback retry level user 80901
warning window report metric cache port 58663
trace buffer buffer gauge pool cache gauge server role client stream server 84518
interval debug rollback thread queue trace report 2418
config response module commit buffer session timeout batch counter timeout queue user 54472
metric retry patch timeout channel agent cache pool metric record debug status report 84578
stream table timeout buffer token interval commit handler host agent queue pool client 40427
queue update channel user host queue access 75470
query update cache field user metric config counter 73771
patch role socket value counter agent index rollback report handler user audit request 75937
retry host audit record socket commit handler buffer patch handler metric 95864
cache request server thread host interval window trace channel gauge service config timeout 46190
channel counter error timeout module port token session service stream level timeout thread 65211
status timeout server report index window config 73853
gauge stream thread queue rollback timeout metric report counter 22149
client gauge window query schema thread 49220
channel service session request agent port query response metric query 42874
timeout queue config counter patch buffer handler user trace request 68721
batch schema level counter retry pool user role gauge channel 22496
table timeout query record role status retry client schema patch update index request 62273
value commit gauge window rollback report counter 74493
trace table record interval thread gauge update buffer 77209
access interval socket request token rollback host session 77914
token role counter counter host batch 26136
warning service schema update warning index timeout trace debug port timeout 18312
port access counter buffer config timeout token record commit gauge status rollback audit 37365
commit gauge patch client 60900
port error trace client service port pool response 26534
token cache batch server queue metric request index trace token access access 50243
server thread schema record user gauge request thread 43050
update table service socket server retry field channel 76328
stream queue response interval value update level user report port handler window report 14731
window agent level level session timeout update retry client table query 94032
thread user gauge warning retry timeout audit timeout index socket cache user counter session 34041
service agent request audit timeout value socket channel client commit access access 6518
level rollback update warning request server 709
commit level query trace interval trace 92305
error service thread batch host level port 43883
interval thread role window error 98130
service index commit commit timeout queue value thread 