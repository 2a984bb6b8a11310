# file 13437 of QVXServer
k buffer 72511
request host status pool warning window host record 97531
warning cache update buffer trace stream 50992
index report index record retry counter 59225
update module update patch service queue server record window 38980
level host server commit stream pool commit patch socket server client value socket retry 57952
timeout module window rollback record timeout batch port thread host 61569
thread debug handler client metric report agent gauge token pool schema response queue 48772
pool interval value role role gauge agent update channel agent index buffer commit module 18080
server socket trace config 87000
window channel role handler counter index warning socket commit 69705
role counter warning query module session record 2415
interval service token warning host batch server report timeout 34706
debug pool record interval debug debug 19774
token channel role value field agent response socket timeout role query batch 5322
commit port pool server table token schema retry buffer access response pool 87431
queue module window update buffer channel cache 9863
queue status update queue field service gauge retry metric 14394
value interval interval gauge commit socket value warning agent host report request update 97811
handler server client warning token cache audit warning level record buffer interval 48280
retry session client update buffer request response trace 560
session schema rollback field access thread report index cache report 45254
config index token audit 27824
socket query audit service field buffer agent metric stream cache report counter window 45393
module table report field record session interval channel patch update channel timeout trace 42477
interval port retry port token window 4248
client field port service schema thread query request channel token interval debug 16818
user schema service retry client batch channel table gauge rollback table 30527
query token error error rollback interval queue audit audit config value patch schema 5720
table report query retry timeout port commit response cache 40090
role service buffer access pool schema pool module patch value host 7212
timeout gauge query warning response 98669
module module queue counter warning value port agent warning 12421
role warning report error 61903
agent config report value session role service trace stream 4598
patch warning audit handler table channel 14136
metric socket server queue port 51232
record schema queue access module record stream config retry buffer 7267
cache queue user pool 51892
channel warning handler host stream window response schema report debug port response buffer report 35195
response user socket queue cache patch rollback update error debug warning field value 63091
query index host response 28724
stream module thread cache buffer channel gauge 40685
index counter level client value server timeout token timeout server 17246
gauge table audit so