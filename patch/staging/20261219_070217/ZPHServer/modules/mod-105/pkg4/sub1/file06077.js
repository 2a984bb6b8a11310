# file 6077 of ZPHServer
indow 55131
counter level value metric error timeout gauge 76934
level queue field audit config session report 41257
buffer schema agent token retry rollback channel client report warning 89330
pool rollback module update error patch window handler 16676
query thread field table status error commit channel 72884
schema rollback batch server schema client trace window 85979
level user role report 98880
schema record role value config host batch channel client session audit table 70445
rollback stream cache record retry buffer interval 45666
schema table audit role patch patch user window 56543
handler commit window service commit update pool rollback window counter value thread queue 12469
value trace server timeout config update update index report config cache value commit 93162
client user window module error agent index service 4833
module value pool thread queue counter debug agent patch queue metric role index 23018
access counter report rollback client window service counter session socket audit gauge schema 74071
access commit report module cache socket session update socket query query record interval module 2158
commit interval query metric commit socket access index index module access metric pool handler 94606
access handler report error service schema port metric metric gauge 12139
buffer channel access pool warning host token port token stream socket status query field 13266
request queue buffer cache thread pool handler buffer 60761
level window rollback retry agent report agent config 61155
service batch service counter module 65437
audit warning port client 79301
module schema timeout schema retry rollback user port 63993
thread user window level port rollback service pool 84298
session token table host user module token service update access record field 18794
window socket interval interval response record 12624
channel level metric query session commit query server audit query index query role config 816
counter window interval handler 82151
token service error port service config service server user handler 12903
stream warning port metric commit socket handler index agent timeout 18410
response timeout counter buffer interval retry service gauge pool token commit status warning 3376
metric update audit debug response thread schema status audit retry retry response 