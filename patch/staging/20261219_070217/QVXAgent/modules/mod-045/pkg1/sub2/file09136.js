# file 9136 of QVXAgent
k thread timeout gauge 23775
retry commit retry error thread buffer field thread window counter 31042
table level interval channel cache level client index retry commit record gauge user 82484
thread update buffer queue thread interval thread queue table table 72642
cache pool role port window level host query window channel stream error level 6299
agent query metric pool report 66398
access patch config gauge client error cache record query index 41695
metric schema role handler trace status access batch buffer field value 58717
rollback schema level queue counter queue patch report cache field 25147
socket field buffer service user channel table client role session token 74988
level index server service session update queue timeout rollback user cache 87228
token request server patch index handler 64753
trace module error report channel field batch metric buffer warning query stream value 25299
index warning interval interval 33693
debug metric patch role value client batch index config request access metric 25129
table table window level gauge request query update field retry commit response interval channel 92296
schema client interval agent field timeout access interval client status 94578
warning buffer handler role session warning update field debug retry 50163
query table commit access session handler buffer server status 83201
thread schema agent response access agent channel update token 23498
retry query commit report response trace host handler retry host response module query index 57293
client session handler response debug server 60414
module buffer error config gauge field host window trace response cache 85518
audit timeout schema status token interval handler update 13681
interval port module schema gauge level status response report 54695
client gauge table agent record channel warning response pool 10544
session queue channel batch 86062
buffer response query report queue server value update user access role gauge 30375
pool report thread client thread channel config rollback response request rollback cache index token 6693
socket index user table role config server gauge 1431
warning record config session server update buffer config port audit 44242
batch server rollback update trace update cache cache field 73274
index buffer window commit update commit service index config 86441
table service warning client timeout server token metric value update counter update 59359
report channel gauge report channel socket warning 71091
status timeout query record retry request index status index channel 1802
stream request warning access schema metric audit channel client patch retry audit error 39971
config status status buffer host batch port request config audit table 12506
index port schema stream 38883
query status metric rollback warning access access 97387
thread pool host gauge rollback window response counter client host pool status interval gauge 52551
module access retry buffer field 95934
cache token timeout level response port user queue host 70428
field service role patch handler gauge host debug level buffer debug 63289
rollback module counter thread metric thread user retry window metric counter 35558
socket service socket status access buffer 61963
channel interval agent role patch service record agent report handler handler 44285
rollback agent server token table 46878
access status rollback trace buffer warning upd