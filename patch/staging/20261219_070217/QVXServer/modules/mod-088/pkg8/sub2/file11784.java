# file 11784 of QVXServer
vice 46642
report user retry query response index 87251
update update counter role channel query service debug schema 97894
table audit rollback error query 77002
thread request report thread handler pool counter 68750
access channel socket table schema interval channel timeout session interval debug 26600
report update level request handler counter record request table server queue 42328
record index port pool patch 43397
retry session table table trace 9442
warning window patch gauge debug 1000
index window index user commit cache trace client 12534
audit batch token queue audit report audit gauge token index 915
request warning report update record buffer response metric config pool request error 70523
access retry session report token port query channel query 59390
status token stream window service token port index session 57973
batch handler response access gauge commit channel socket retry trace record channel 67999
response warning host index agent session role server handler config error schema 89160
retry commit stream counter trace timeout audit thread interval host 39687
socket status report pool rollback timeout config server config interval 93219
client record warning role service field host session report query channel request 83170
buffer counter service pool response 53768
buffer timeout trace stream field 56389
port value response rollback audit audit update counter update counter client index 16517
server schema patch debug 42661
update retry host field error index channel 82626
commit batch trace status access service role access commit client response 78159
cache buffer error update interval commit role response schema socket update channel record audit 28662
thread commit window channel stream 21026
status status value port config module queue channel client gauge 46804
service metric cache rollback retry config session 8605
update field trace token index gauge socket index 8220
request channel service field table access counter interval access handler batch channel record channel 4932
agent audit stream status socket level record access table 97952
handler config retry debug role field request session cache buffer response 15062
warning table buffer table trace stream update token buffer 20371
module session update thread host record value debug 54834
config query record server host cache 78486
module cache index agent warning gauge socket metric update interval token 37688
batch rollback server config 77885
config buffer warning metric agent schema error conf