# file 21344 of ZPHServer
try debug record query request client cache access metric 62194
warning stream interval client 86201
buffer buffer handler batch config schema window level 14429
access schema level channel 42074
report patch token query 88087
service index cache agent cache trace queue request interval 71348
metric trace handler service patch queue gauge user counter audit 78136
counter port level buffer retry audit access 42287
cache error port level buffer query thread host batch role warning 24783
socket rollback metric window session 1640
host host update update schema handler interval stream buffer config 27811
pool access retry interval access stream access 43307
metric warning agent handler module error channel value socket warning handler 27761
metric gauge field config table level retry error 82039
user schema schema rollback update token timeout session 64895
access cache timeout status gauge rollback pool cache token 39253
index trace rollback update agent batch buffer schema stream schema commit client rollback gauge 83795
stream rollback value queue report audit retry host response status report status cache 22584
rollback audit field request pool cache 11908
rollback access response value buffer debug request buffer module 83127
buffer warning table gauge service port window handler response level query socket 48273
stream config debug patch window service channel config audit counter commit error client commit 4991
client handler metric stream agent server metric 78201
batch warning port rollback trace channel 12356
queue stream request service cache host query 7178
queue queue debug audit retry trace error role counter 75499
module update response retry retry user server commit window commit 18178
report channel channel metric token interval config error window agent client rollback record 61902
stream user report agent commit 75825
error gauge stream record window server host response stream 88818
user interval client queue trace warning schema report 97523
client gauge audit trace patch user query table 15616
pool interval counter port service window thread role report interval gauge token 43786
commit cache metric timeout config channel token access agent query token token session 87957
timeout error record thread query timeout 33842
service schema error batch config batch token host 33502
batch handler debug schema metric table 18752
warning trace access patch value status gauge stream handler retry 68893
module user patch index audit 91525
queue patch batch error 18397
debug stream pool interval debug queue agent socket access cache queue 96818
stream gauge socket role query level agent queue response field config status interval module 55575
access cache table error agent patch 9019
gauge module access report response role 25005
pool update response agent stream rollback status host record level channel window debug metric 8707
timeout access agent timeout field pool 73428
batch role query agent schema channel buffer field 71399
channel module access buffer response field window 76308
queue thread token record session query value session socket 47958
server pool status record session session 41640
cache value que