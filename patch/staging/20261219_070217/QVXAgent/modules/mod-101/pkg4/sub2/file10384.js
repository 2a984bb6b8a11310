# file 10384 of QVXAgent
ache window rollback config buffer 94407
status gauge audit server module batch host gauge client rollback socket retry 36805
field record error commit trace 40979
window index interval buffer query level socket 4378
channel timeout batch role rollback buffer trace field response counter handler counter rollback 64319
debug value trace schema config request client value update cache cache request 68306
channel token debug value channel agent access warning value 52121
patch host session handler status debug stream request session field table counter table token 89732
agent query timeout commit retry error gauge interval record 15045
value query pool value response field 76569
access commit debug request audit stream status warning query agent config trace host patch 3208
status service buffer report channel table response host token server socket update level window 2163
cache timeout report session record response cache counter channel 84136
field pool config record user table stream client gauge warning status query token 68725
update response server field counter session handler batch batch gauge client 37469
port status rollback patch 90251
client channel interval query pool queue interval metric debug server table trace socket 6583
cache report channel channel warning metric interval report client queue status status query 85097
port audit server trace 64530
table config session status service value interval queue client agent session rollback trace 90175
window user config status 35779
retry buffer stream channel agent report interval channel service record patch channel 89000
update index window token batch 31294
error value index user status update channel debug audit warning 85555
record session window socket value token client role module service report 93154
value channel thread queue stream timeout query 42793
patch level token stream status stream token queue rollback user server batch timeout 41359
config record trace handler field 96719
queue query batch role audit patch level request rollback query query 10194
counter warning warning window report 32398
metric value value interval debug commit audit 74960
token error status channel role warning trace value index session agent client update servi