# file 15614 of ZPHServer
 session user 92639
agent user config warning window module trace batch commit window service field 73326
response rollback retry cache pool channel interval stream table record service status timeout 93258
buffer stream user table 31744
host stream config table token timeout module 31168
debug rollback error service update 85923
batch timeout client queue port patch cache index field socket session host index queue 16275
window batch service socket handler warning window access update retry agent server thread user 21542
access trace debug stream query buffer service warning timeout report module record counter response 99063
patch queue channel session 65744
request service socket commit timeout record level client value audit user record buffer 78063
query warning user timeout table batch commit field 83408
trace session debug response rollback query 6368
record update buffer table 62917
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
counter rollback handler gauge audit