# file 13309 of QVXAgent
atch server audit value token record schema socket 51806
socket warning commit thread user socket trace status window debug access service token record 97790
update buffer config commit query batch pool retry token level value retry report access 30084
gauge buffer batch trace module 42198
debug socket report socket level config report config 43421
role schema value token schema channel 74209
channel queue channel audit table batch module 42944
commit client session audit agent 82729
batch channel module status timeout error session response schema index query 78262
update interval schema role value patch batch patch request session token session module 90185
table commit server token counter cache handler token rollback schema token socket 69213
host debug config interval schema index counter client commit update queue index access 57340
update value buffer request thread socket queue channel config response query 85546
pool status agent index 44002
retry schema window handler audit batch access config patch status port service 37240
client port index audit config patch batch status 67342
request pool timeout error debug config cache host 7219
batch counter update status 26702
host audit socket agent counter update role index batch request rollback window 5043
value patch client timeout role interval handler 94422
interval stream pool role commit channel 65874
gauge update window session schema token retry gauge socket service 26608
audit token server rollback window patch trace user schema metric table audit server 73188
port response channel record token 78601
audit pool pool client thread rollback debug 38881
schema patch service window patch warning window window gauge gauge request handler socket 65897
record trace retry module agent server record retry handler 21406
warning socket agent retry 63789
counter module audit pool 338
level trace response pool agent level value trace timeout metric interval service table warning 95488
cache socket update trace interval buffer counter queue report retry queue response 25753
cache warning rollback query access 91365
trace value socket rollback window response port token buffer port error 93738
agent role module thread patch 82008
status response level pool index retry error gauge 95495
config thread response service module user port thread query timeout commit rollback update 14231
counter token report config role gauge value handler trace level 33278
debug buffer token thread token module config query module value batch status 42960
service report window queue request patch 9393
patch service metric access gauge role buffer service trace role retry buffer handler role 83395
agent response report record table token socket token cache 63246
session field value gauge index status access 2313
level session rollback server batch audit counter counter handler trace batch stream port 35348
request audit server interval agent 49515
audit access retry update server queue stream token error request query request token error 66347
channel config report audit counter window timeout rollback metric timeout pool level update 21215
update warning field cache response socket config response request report schema role retry 43760
config stream channel queue handler cache warning stream 42228
field field socket response timeout response report metric audit query queue role interval window 78255
commit window status schema schema 61576
handler port role pool patch update error access thread queue 5016
commit service gauge rollback error module pool service client 60523
session config cache patch commit schema channel field warning module channel 58028
warning interval metric queue channel 34077
value token token error batch cache pool value buffer timeout config value 80233
user port commit record buffer query port role patch table 90480
report host agent handler patch access role schema 79725
pool access record config 11830
batch patch request batch port window batch value counter pool user field service 57663
update server retry index 57289
report index server schema pool module value 54508
socket channel record gauge service token buffer 99957
value error role value gauge 60618
stream counter cache access status debug socket window interval role 44997
trace pool queue module host patch agent cache rollback report 28059
role cache user queue table config report token value interval port audit batch retry 88569
record pool access report token socket module user interval thread 98997
debug trace host error socket buffer thread metric trace counter status 37566
batch debug channel session window pool record query schema patch patch user 17583
response report module status agent access 14601
update session session channel cache agent window trace 70987
report pool host rollback 38438
field session server token query host channel patch pool 84949
level level stream gauge session response audit pool 16976
buffer query error response retry config module audit record schema 31176
module commit trace update config pool report update cache pool interval metric field 72475
gauge gauge metric service retry 78962
retry service port batch queue cache request interval role index audit 51312
socket audit report debug thread index query role record warning token pool 15439
handler commit debug update 81205
table schema schema counter warning index request error 28475
token audit update record trace update report 63994
access queue metric warning record debug 20361
record host agent user token update user response port 41798
value value cache metric commit query debug record gauge request value cache config 53088
retry window debug timeout field report queue 48091
response counter index level config interval channel thread queue access warning thread timeout response 76964
schema schema schema gauge session server access module 6796
access handler access service response port 54623
server role window window query queue access socket update status warning port rollback 39965
config audit agent client 69665
window index debug pool thread host patch gauge client report 75839
status timeout stream debug gauge batch host 58826
config warning response gauge value config commit retry debug status status metric query 95
token service host queue patch role module 6268
update record index rollback record update metric response config session window session debug 34616
client config queue request channel commit user 32310
channel retry level record thread thread field index trace host report record queue interval 80521
trace pool server user 67276
queue schema rollback client config host audit schema handler 83752
handler index queue report batch socket report 71773
module client interval module session service request error rollback token error level 31023
audit value index host session table buffer value response warning 17463
request status thread update index status patch host stream table service trace 64902
interval cache gauge request stream user 12660
window socket field warning error channel commit service counter queue 38118
counter patch commit index 70659
warning role handler token gauge patch thread value query value pool audit 36648
thread thread trace audit error record thread socket agent 84584
module field channel thread record queue cache record window request client client gauge 9013
request server port audit schema cache timeout response rollback port role level 28120
response table field batch 56066
client commit rollback record warning counter schema window report access channel session table 12599
channel role cache channel rollback debug window index user warning user queue user 17470
server audit pool thread error host socket 14550
response window batch pool 56676
query request commit config buffer commit stream report report 11511
field debug query retry server warning patch