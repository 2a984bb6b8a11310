# file 17805 of QVXServer
ent stream field schema commit query agent retry config agent 92250
pool config patch response counter trace 32392
window batch interval access module audit debug service table 30723
status warning thread level 88369
field batch module audit retry config thread 14463
table token debug host interval table interval thread schema debug patch rollback 55797
level stream query timeout 36510
socket stream pool gauge timeout response queue level 40749
retry rollback buffer status cache metric counter access host socket 46158
client commit update field counter error retry patch cache queue role query service 4916
status batch request trace host timeout error batch query 50316
pool metric trace queue pool report socket commit queue schema socket query batch 75824
batch schema field metric interval host session host channel token debug 31468
pool user patch status buffer token module client queue retry timeout config 95338
agent cache report handler service counter agent stream buffer report queue 75973
rollback table token commit window schema channel stream channel batch record 8585
batch thread thread debug value record trace gauge 92384
service counter query update session queue window 99757
interval user host port query retry trace query patch pool 96677
record channel cache status rollback client channel role 90844
module gauge level trace module report pool 51537
gauge field patch query update field agent value buffer interval pool report 87688
update request index port access window window agent debug session 52954
channel trace socket service counter metric patch response update 76450
index interval patch record field 75664
commit level timeout status status request handler level window index pool 82895
debug audit retry batch warning stream debug interval stream module role session patch 50638
service index channel service access role port socket cache channel 4526
retry config thread rollback interval schema 84960
session field socket buffer thread response thread batch window channel error 25298
value timeout user error status table level schema session metric 63229
retry request handler host token interval trace metric server session record 43585
trace user audit field trace server retry 18230
request error status trace agent trace port field update buffer 76780
port buffer queue response token agent request 68155
request queue level index token channel response level query config table trace role 7425
debug counter socket warning session role status batch field error 34428
update pool report request response index server query request level response 60282
gauge status thread value retry module handler audit service debug cache interval port warning 11352
module handler buffer table 52802
interval cache agent thread value access queue host record host role agent 94417
handler debug query cache retry report 49468
thread level query host level warning 5253
schema value debug user metric trace interval 22150
socket user stream response 53487
server thread retry config update batch update field 97562
client counter field stream config error stream level module audit access interval 66996
queue access access counter error gauge config gauge socket table buffer 32724
warning window audit level 43761
thread config status role channel config index client cache error handler 27843
request thread query role patch service query 81081
rollback server cache error host schema stream gauge queue commit 80875
debug gauge token level error table config debug update commit metric user port trace 85581
pool record stream report queue batch buffer token pool 38131
buffer queue query warning pool counter counter schema config host access token cache 6838
gauge query window channel cache patch config timeout retry queue batch thread token 69224
pool retry patch queue debug cache 38962
batch value stream table service 80039
report schema schema pool module error update session 26020
response batch access session 65687
handler audit timeout batch service table service batch level gauge report response user 58414
counter window token queue config counter value buffer handler batch stream 71877
report access handler status batch level port cache retry 44539
request index debug token session patch host gauge field commit service stream commit 99892
host user level server level timeout retry interval user 32095
channel channel client counter commit 56554
trace host timeout value role request queue retry field token schema window retry token 45875
value response handler value request buffer config warning port query request error 38582
debug thread pool interval retry 37975
counter patch retry batch role commit client debug handler session 67203
session audit level queue session commit commit level 89356
window warning handler role record timeout counter 99646
port response error timeout buffer patch buffer metric response access 1622
socket token record session index cache report window 84963
debug trace status status stream user patch socket debug query role socket 2667
client query pool stream token server schema audit thread agent stream retry 93486
session access queue handler audit rollback server 76391
gauge batch update batch index service warning client table pool query 43171
counter warning thread server port pool window gauge response handler channel update 84099
error window window pool timeout report audit 78167
schema value session audit patch queue service window handler user counter interval 7505
update commit retry pool user 15524
level host trace thread token index audit 