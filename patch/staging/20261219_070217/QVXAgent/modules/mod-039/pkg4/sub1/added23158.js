# file 23158 of QVXAgent
eam client gauge warning status query token 68725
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
token error status channel role warning trace value index session agent client update service 85013
rollback counter query socket module patch buffer audit 47249
response module response index update buffer error module server access queue value metric 10996
client pool thread queue token access index query window request host 46907
status role session response socket table handler 98450
session client cache field service index socket warning module batch request trace token 69599
cache token thread value window metric host commit host agent gauge session 1294
service level channel metric debug 15134
update cache server report report handler client window warning update batch thread access 50827
query commit batch stream agent token timeout host queue interval patch stream client 13842
agent server buffer timeout rollback value 48245
batch interval config thread status config user channe