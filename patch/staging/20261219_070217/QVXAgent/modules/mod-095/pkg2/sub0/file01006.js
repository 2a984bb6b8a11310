# file 1006 of QVXAgent
ccess window query server 87591
port status counter warning client metric 70595
stream thread audit thread index token update commit server response 41744
session cache value host server audit request table query audit host response level cache 1805
thread gauge record server cache interval status 22920
status service server channel channel timeout level token status stream port client index handler 1256
thread level response access session pool user level 42529
response gauge retry channel 48177
timeout record rollback value interval audit schema gauge queue audit status update 14371
port buffer cache module gauge service pool commit module access pool 45831
table report gauge module client channel warning interval batch port server value 7052
host interval module client cache update response token queue handler level record 8391
thread debug field gauge 5008
stream report host schema retry service role warning 68041
port field status cache query batch 62490
field interval client role gauge index value handler 78564
query server cache metric timeout report 80516
token channel session level status field service queue role audit 2467
service user record client handler server queue agent buffer role trace 10478
user port counter role client rollback table retry trace 39919
audit timeout query token 79679
counter table window socket token thread 67931
port response warning cache 17296
access thread cache batch stream record window 57403
retry stream client update service 95955
thread port role table window counter buffer client schema 6162
port stream counter error 36502
commit trace role stream service metric 16181
window thread request interval 99761
level port patch value query request config stream handler update 92775
client queue report query trace batch channel 47121
patch record commit timeout table token port trace user warning table 54277
record interval status pool buffer 10962
field stream response report counter warning queue token 97111
window debug rollback queue response index user 98762
handler commit window service update retry queue buffer channel role host token metric record 73655
field request field pool timeout 21558
metric interval timeout response user pool 6964
retry rollback service counter client config config client metric metric 52585
trace response channel token buffer host interval metric user patch request batch client 50959
service record pool window timeout user 19291
user report trace patch field error error access record agent handler interval port 33596
port channel buffer rollback 60489
token index audit patch patch stream buffer timeout access query config 38922
metric debug value port status pool thread record server port host report 25184
channel socket counter socket cache 82898
record patch request response server index response client buffer audit interval 31853
queue table stream table agent pool response query retry counter patch 71574
rollback user request metric status config 73566
gauge query queue gauge query value cache host query status 57244
level socket 