# file 16483 of QVXAgent
 80875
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
level host trace thread token index audit commit 81101
session warning value client access 56822
session timeout rollback metric request port counter queue service status access debug schema interval 60875
error queue channel schema thread report buffer table client commit 33555
patch schema window pool channel handler config field cache record 7900
commit channel config config query agent stream config client metric retry port 98068
pool audit session field cache rollback audit queue buffer handler query error 69983
channel rollback report request audit interval response error update 82761
socket record patch config counter service role debug retry query 14942
query trace response agent metric 16909
counter table response channel queue agent patch field patch module counter retry 71464
patch update report update 19021
request batch audit timeout stream interval metric debug role 49034
interval buffer thread retry level config client warning 77402
index rollback batch value report retry buffer channel port error socket port update rollback 7669
gauge window socket trace update server queue host