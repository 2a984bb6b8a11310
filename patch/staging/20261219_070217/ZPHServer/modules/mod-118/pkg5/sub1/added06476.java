# file 6476 of ZPHServer
7
table channel channel queue error index thread audit server port host level update 3005
config cache index thread thread counter rollback warning batch 77818
field batch timeout report token stream patch agent request 74047
window role commit table query field 15879
thread stream error channel socket thread module warning 16858
response update client window token queue retry socket 12756
interval role access port buffer 43718
commit warning socket buffer error trace window 84487
socket agent interval session client patch index gauge service rollback 23217
query config trace pool field 83072
timeout interval channel table metric handler patch commit warning service 88328
channel interval agent counter handler query window 26032
access queue session level value service 16610
config module server server stream query interval commit 51673
commit warning batch trace error gauge index gauge 22812
gauge debug table rollback window table thread index 11664
handler buffer config record debug query socket host record patch module patch handler access 61306
table table response module rollback report gauge thread update 49216
socket warning timeout table warning status session schema trace timeout metric table socket 73639
metric client error server error retry pool stream record audit pool trace user level 79016
interval record session batch 75641
batch patch channel access counter warning gauge handler patch commit commit window queue response 56486
value host audit retry commit level window 95404
error interval server index 32551
agent field value warning handler patch queue metric service token buffer queue 81191
thread thread timeout error request value debug 54509
retry schema rollback interval response query service request session 86054
token report channel update trace patch 49276
service channel batch level index 25793
gauge module update cache pool counter table socket 64560
counter cache channel access commit agent stream 33643
service access access host query level server retry warning response buffer host service 86715
audit session pool schema token server patch cache trace client timeout debug table 1672
pool timeout trace patch role pool record token warning server schema counter gauge access 12796
window socket trace table port table user warning batch index audit access rollback 41818
socket access service record server 14722
cache update report socket server level 73156
thread gauge access role status audit channel client 36030
thread token record server module record host cache patch window audit 20441
value table socket service config metric timeout access metric 54636
buffer response schema handler agent index stream metric agent 87482
stream session buffer config host role update debug gauge host module handler queue 34200
counter server port response response 84093
counter rollback handler gauge audit interval session 73449
window retry agent table window interval 86228
stream metric update response session 1806
client audit value trace gauge thread 58863
gauge error index rollback patch 87526
port socket session token index channel update port response 17516
warning session record commit request 67382
counter host session query metric rollback socket error status buffer timeout thread request 33837
host config handler gauge metric report 59931
response token gauge response gauge client record value metric timeout batch commit gauge config 76476
token queue client metric 41647
port table commit table counter commit access 78572
module pool request service batch pool cache schema debug access retry channel handler debug 1301
metric debug counter host queue 61352
audit error token value channel queue patch service thread rollback socket metric record trace 93968
level interval patch record handler window user 89071
timeout table counter value query channel schema interval 19969
config counter host warning counter warning query commit cache 42390
module schema request request channel value field client 60447
level user trace channel stream agent counter query config debug server pool batch rollback 71785
server handler retry window interval agent gauge batch 59251
metric request schema audit interval counter field pool port timeout cache channel batch user 40347
rep