# file 23031 of QVXServer
el window 50717
host session debug role channel patch 14038
service cache agent channel field report debug user channel trace report value 1325
error counter server host agent rollback error query value socket 39252
channel level port request trace schema user module token 80978
handler role schema retry patch response port query 81550
role port interval counter batch request response 70977
module client queue stream status record client port module counter trace channel pool commit 51045
schema commit field buffer cache table buffer trace thread commit update report 69853
status warning interval module counter gauge thread level session 68301
batch response thread metric patch patch 18233
queue patch token port thread report commit 62161
warning port channel gauge role rollback session schema trace 37085
status table commit level level metric cache trace thread error handler stream audit field 29658
audit warning user cache update level server config buffer value socket agent server 5438
port update table index client access config pool counter 81619
server client role service channel 51768
interval field user stream service role trace audit status token record batch 35968
service timeout warning handler update host error stream agent query warning 87144
handler handler query batch patch service access pool module record window 8445
gauge service level response window level token warning thread agent gauge 19167
port table rollback metric port metric audit query 28785
interval timeout user audit handler config schema 1319
session commit window token access error socket buffer queue gauge commit token 66775
gauge stream buffer buffer channel session role 65647
level report timeout server record warning timeout trace record error client config 60960
audit channel metric service level access window handler handler service counter client pool error 69687
config cache user session trace socket timeout client update handler buffer user 44882
thread access channel trace schema channel table rollback server rollback cache 61944
role status user request access patch timeout 37900
report metric field socket agent session index 12630
field buffer client index commit counter table handler token 58609
handler agent table batch counter trace buffer client 73613
audit report port response thread client gauge report window token session audit 51919
gauge host rollback config counter request pool response role metric trace 65879
error pool queue status request status client report channel retry 4034
access gauge report request 51202
buffer table window buffer trace config field 97495
port server timeout token 63008
port retry index interval 63503
rollback trace channel cache port gauge request 16492
client query window batch cache 28358
table audit user request stream access access status update service error query 63894
warning error config metric queue response trace request retry 20648
counter host service handler audit trace module access retry interval error 20216
retry counter record batch patch batch handler 38631
module field update record thread error client user role config value socket 73891
table session status user 63643
status gauge trace channel timeout window 17574
server table socket report buffer config stream 15871
queue request interval response module interval audit token 61467
patch counter server update service access timeout record 2267
token counter port interval config query value retry channel batch user channel 10701
request socket config client record access 64681
schema timeout handler metric request batch timeout 31542
request warning debug interval record field handler config socket 13488
queue field channel window thread host level module pool port stream batch query record 66779
interval server report trace session rollback batch server 41304
port role table response port agent value cache token agent port status channel 29754
metric handler cache batch index buffer thread buffer service module token metric pool window 99812
interval thread index request agent 4139
token table agent agent audit socket schema update response client 45694
port request query role window audit rollback query gauge error response stream commit update 75850
config agent agent session record patch commit status timeout server timeout 89405
index interval stream port retry access retry cache 54080
pool timeout window service role token 42755
field field token batch value agent user service buffer port client thread handler 1163
user counter response record value user thread counter request audit counter user 34567
channel record window port 10959
metric value patch metric interval 54852
buffer warning config stream timeout report 66422
error request