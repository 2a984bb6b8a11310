# file 1441 of QVXAgent
 batch commit value batch field report field trace debug schema 75755
role field user index commit token retry update queue trace value retry 2729
table error update stream thread port report batch socket record status 15798
retry queue retry channel response channel role port field server pool patch response 47899
level status batch server token socket service index module index 59104
client pool cache report port trace index level value patch update debug gauge pool 60974
schema buffer report pool agent timeout field pool response index response rollback 780
debug cache index stream session role server request service interval cache role audit response 57105
gauge user session rollback table agent level warning trace status table index audit 33154
record query response token timeout handler 14890
handler record socket socket level module role schema 46751
handler client access index access channel level metric status handler trace timeout 78816
queue status port request value buffer 2768
session module port audit user service session metric patch token port module window user 52756
commit trace server config query client buffer channel config response 72794
host retry update query service value debug client buffer commit 7018
request server queue batch handler audit token schema patch agent query pool socket agent 88510
index client timeout server error thread status retry schema warning patch metric retry buffer 19294
pool user pool server error audit handler batch queue server debug server 91507
index host interval token warning 51864
metric warning timeout service counter response token 18884
interval window handler host module 38983
record timeout access rollback schema 50533
cache buffer socket schema thread update status 84225
metric request queue handler stream rollback port rollback error 83263
server value client retry field gauge schema access socket metric config 21941
timeout access response timeout gauge 44773
interval record warning handler service report session patch value 66009
interval server channel schema value value server server 32531
metric counter index handler field window window trace 3444
session pool record agent response retry service response stream report 55211
counter module timeout service 99427
metric report port report retry report warning access 63277
module metric debug window audit user trace metric 63082
user metric metric counter timeout interval rollback 31342
stream trace gauge module queue 18219
user counter record buffer access module handler trace 33307
host buffer debug report field value role debug server 12665
rollback gauge stream queue session request socket socket error value token 72507
field schema channel level 64710
timeout role update table patch thread 90840
queue access query window commit error user error patch token 54652
field interval record user user 12692
gauge status service query role thread token session debug 58502
report index host session batch buffer counter 11222
warning audit response window cache interval field update rollback record error counter 40007
patch agent buffer stream 48319
level response warning port 37740
record user timeout cache 5230
role audit batch table config audit role handler debug host access 19066
queue token table level session schema buffer retry rollback record 79779
client client debug service status batch response counter channel response stream client handler 13770
value request socket warning level session 45819
queue report stream token port service error thread 6614
session handler stream query interval role channel record channel counter stream thread 53712
debug socket socket thread debug schema cache table schema port user module 43465
config schema access debug gauge request user buffer update query thread timeout cache config 17969
request warning update gauge host status buffer batch port patch pool patch service level 87555
role counter role update table request retry socket table token window channel patch 71195
table buffer report service schema audit user session server 25190
batch request access value debug response table value buffer role retry 98775
service rollback update module value 91878
trace audit patch table host queue level buffer 94777
retry interval index window error 58398
channel timeout trace schema buffer response query update 51422
buffer client update host agent cache agent port table record role pool channel rollback 97742
agent server window thread table index server timeout service channel metric 65467
update port host host request 25531
field access server pool index report 89914
socket counter retry counter metric patch status index gauge service agent user 57163
config thread retry trace user config field module buffer table interval table status response 61684
thread gauge channel channel record trace queue update table cache debug handler 41482
status access record cache port debug level port 53999
port role status commit cache batch query warning gauge cache 71143
schema buffer patch update queue host batch server metric config query schema record 29568
config index trace counter socket session metric error port service 63797
module patch config retry agent counter error level pool session queue interval 13049
retry token agent warning retry buffer trace role request agent debug port server buffer 50569
socket level queue status access field level batch module port window gauge module 68056
debug retry error access user commit user 41804
query status response service user user token error 68868
channel rollback retry channel access window status service 1755
socket metric warning module trace config metric access port warning retry 483