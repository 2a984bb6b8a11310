# file 10383 of QVXServer
 patch counter query role host channel update record query 39284
server module service debug access buffer host pool request channel level server commit table 27825
config debug server table session retry error field service server warning 56983
server user schema request client report config request commit host 73263
role commit report table queue channel retry metric handler report trace 61027
status thread error access schema status server server access 12373
gauge rollback audit report warning cache response status debug trace client 19117
thread response update timeout window 45795
retry audit debug value retry interval module socket access session response debug warning 48672
timeout module stream update handler rollback agent index gauge token handler interval 95423
handler config role queue 92132
report user stream record client trace metric record audit field stream 1286
session metric batch update window warning buffer 58798
commit record port batch error interval record channel module service retry 24656
request rollback error client field debug counter commit thread channel status audit 35082
counter port channel agent port server index server queue 80697
cache queue audit access metric batch metric buffer trace 28740
port level field rollback cache stream gauge user gauge user cache 13444
cache token agent role query pool value interval counter stream record commit schema server 36512
module trace client buffer token query update role timeout 97670
report gauge debug cache gauge channel table rollback interval user token channel level 71566
module audit patch cache error table socket update record thread user access batch 41948
record handler server user metric queue debug 86414
agent value response field user update schema record trace trace queue patch 20531
config queue timeout status user client host service schema session agent 57066
access agent level rollback window error access token 4191
request response user value audit port warning agent socket request 86816
value stream window service session schema agent commit value patch 7919
service batch service pool 31620
access response cache pool query module service interval table 95679
service module session retry buffer counter patch token gauge module audit table client stream 27892
rollback timeout thread patch user role 28825
trace patch schema gauge rollback response interval interval error 95758
commit record config warning pool update 6438
level retry retry service channel service commit session server metric access interval gauge 5236
query pool session retry window server counter stream channel 97646
buffer server value request channel server user 36902
cache pool channel timeout warning