# file 16401 of QVXServer
en pool audit rollback 64559
retry audit record window 35466
config port queue stream record buffer 64630
value server patch user socket 46371
thread status handler timeout table audit level session server patch agent trace 53302
error batch pool warning server query level level 88269
rollback retry request host socket window thread update trace query service query port 37090
batch server update module patch queue 26958
session warning interval counter config token metric socket query table timeout level timeout metric 44327
report error error schema 4527
handler timeout role index metric gauge 75122
server buffer record warning patch handler thread buffer request access error session session socket 59500
update service role window port 73008
channel counter host counter gauge client 90174
update error trace window query pool index session service handler config 25889
warning thread timeout handler 56803
service query update value buffer handler thread warning trace respons