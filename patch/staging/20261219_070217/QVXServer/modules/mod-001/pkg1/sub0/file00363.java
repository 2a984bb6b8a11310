# file 363 of QVXServer
ug channel token timeout 65893
field rollback user index session level 66066
record interval config batch cache warning module role role value 47007
request interval timeout handler error queue role audit audit interval warning 11603
update host agent record patch record socket 63598
pool server server stream update host index response trace queue queue commit 26672
thread query module agent error cache thread error warning retry channel socket socket 81832
cache schema counter status window batch update 33273
stream debug role stream 79058
report patch update service token 97280
debug role field request channel record trace server stream counter status schema 29907
channel record request table client response pool access query 51036
status trace buffer field buffer interval access config 88395
schema port error config rollback debug server role index warning update error update 73240
handler request request 