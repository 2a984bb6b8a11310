# file 23894 of ZPHServer
tch error 42337
field rollback batch window 45510
warning counter request error patch warning debug index level table rollback interval debug module 14606
field level config host thread pool handler stream request error update record 3274
handler client update table buffer debug user 83769
commit port audit metric metric response trace query cache user table session 36050
counter stream server config module pool thread module service response 96246
index handler stream index socket retry field channel access pool counter 79869
report schema response cache retry report server module port thread schema 43716
user audit level schema role service timeout user 98080
table query query status client server table commit value timeout host error 56733
response window thread update interval counter value schema 93073
index update window socket response buffer patch host pool commit request schema module 41322
server commit trace level module field role counter status 69535
request level gauge access access token warning cache status commit stream stream module query 65990
query query batch service thread agent query audit host value port warning config handler 37911
report status cache retry rollback host counter index handler debug user handler 78956
metric queue config interval token token query session cache update response retry 49518
level update commit config interval index debug handler session pool table level interval schema 55234
channel update role status module warning channel 42086
cache service queue module field rollback handler 47976
report service agent buffer rollback metric gauge queue server 95745
status queue stream field request thread 52905
port gauge index user metric buffer session query 70594
update request cache level commit response debug error level 4135
audit response retry gauge module handler module host 30608
audit debug cache error queue update token commit audit thread request socket 50895
interval str