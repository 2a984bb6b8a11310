# file 20722 of QVXAgent
ace channel 12356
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
cache value queue window trace warning port trace stream queue batch 80485
window debug token stream cache timeout batch agent query 27907
update user error thread socket 68783
retry role thread query window user user 87091
buffer retry value retry session