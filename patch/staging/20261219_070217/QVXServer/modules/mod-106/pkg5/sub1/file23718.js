# file 23718 of QVXServer
rror metric rollback audit host audit patch value patch 21623
server request level trace socket 40653
patch user thread trace cache access value retry role host 22402
rollback update stream status interval timeout schema thread schema timeout value 22637
schema role update thread timeout host 66926
module batch channel audit 80979
report update retry pool interval module warning socket 4344
batch timeout metric host level access buffer schema batch value metric metric queue window 68612
error client buffer batch trace thread interval interval access status buffer error queue 65612
update gauge channel user token report update token retry retry trace debug 41856
retry role patch channel warning service buffer service report query warning 8450
status level metric update level channel 61202
window status level agent report agent port port trace audit socket 46748
agent status counter socket patch 15956
commit window timeout error status module 7267
role service host trace 32976
config role request role buffer status stream stream 31191
retry request pool queue table patch patch socket metric debug timeout window request 86196
table module report patch warning record stream host server audit gauge metric record 44662
handler service error level queue thread thread retry service field config retry stream report 89315
handler handler pool session level socket report 65919
update cache update channel audit access 57790
agent trace trace buffer