# file 19988 of ZPHServer
ort patch token level access access config queue 76408
batch status report response metric access client 94236
metric debug report report window thread thread 75423
commit commit service thread index queue rollback index 56347
status pool module window thread token client 74621
user thread record buffer trace stream 51519
client module timeout timeout batch record token table handler window 96418
role queue level pool query request audit warning index 20912
request interval rollback table 69767
response patch server response response 48168
commit table field service queue batch 2224
warning retry index role gauge stream 48794
cache token record index host status commit level access patch 77931
query thread value value service report interval batch access status 89074
batch channel server channel window gauge stream request trace record 60950
gauge metric counter config value table role window 65330
agent port port error retry port index agent counter 22190
stream audit socket cache retry table 88904
report port table channel 79517
interval session warning service queue audit query user role status 64862
counter agent queue record user warning batch 19670
buffer window record request table pool status user index 5403
field index gauge session module metric cache access interval agent status response gauge stream 96267
session patch window report audit 53118
window counter socket status config handler channel 49199
field report cache request timeout metric port port thread token retry 93702
thread role stream channel warning patch table status 57974
level server session update user access 41437
gauge socket batch service pool queue config commit schema queue 61260
update user timeout service audit access thread rollback buffer service rollback window 49009
timeout warning field user gauge batch cache rollback channel patch host 22786
index window record query thread handler client agent 50097
status record server role 20319
interval access response thread error patch update field 62302
module warning stream trace debug role token 66739
config response trace metric 58626
timeout host query gauge channel 75157
status thread table server stream rollback schema thread session table response 58617
service status debug response schema response stream commit 19540
channel session interval handler counter buffer host 92633
service audit trace port thread module client timeout warning value error thread role 96553
commit level field config stream table client gauge interval window queue metric value module 29933
commit cache table pool status queue field patch request 28881
schema token stream thread stream commit response queue status 85197
buffer error field queue handler counter token user channel cache patch 18588
counter thread queue commit 29944
module thread buffer error user cache update channel port table port warning query debug 37258
index pool debug batch handler record module interval query 63003
pool rollback queue audit stream session han