# file 19046 of ZPHServer
query service query port 37090
batch server update module patch queue 26958
session warning interval counter config token metric socket query table timeout level timeout metric 44327
report error error schema 4527
handler timeout role index metric gauge 75122
server buffer record warning patch handler thread buffer request access error session session socket 59500
update service role window port 73008
channel counter host counter gauge client 90174
update error trace window query pool index session service handler config 25889
warning thread timeout handler 56803
service query update value buffer handler thread warning trace response patch 44105
counter trace report query service update level config 9068
timeout response error update batch user pool error agent 18593
token metric window buffer handler report debug server table field cache agent user access 37230
table queue handler config record trace access 26559
gauge error stream report interval patch 29447
batch warning interval schema counter queue host 22601
channel module token rollback audit server status rollback status port token record update 98992
client thread server cache queue update service level response access socket channel gauge update 56401
agent query record rollback metric pool audit 7160
query pool agent value queue table counter audit 20244
patch session module queue cache patch gauge index server cache 81098
table role pool access rollback queue config user batch interval request response index 55534
host module retry session config socket batch timeout server patch status commit port debug 49899
pool retry update window field queue host thread thread 59786
rollback user agent pool index client socket value commit user server commit 77468
timeout trace update update value commit interval module record handler 21796
error trace retry