# file 4529 of ZPHServer
ommit debug 85664
query rollback thread trace gauge client access queue query window user pool client port 83724
channel config index commit schema cache metric record status table interval timeout 86083
update server queue schema user commit buffer buffer 47778
session host queue index batch 57423
buffer trace field patch update channel access cache status server buffer 249
access audit metric counter field role port 24911
status record port query metric report agent window 11682
audit trace channel trace audit 19199
user stream timeout role update gauge response stream rollback record host request 87000
timeout batch thread role status retry status record retry 43177
client socket cache port port window field record audit buffer retry field buffer 45789
commit update config request cache 92733
server patch pool agent interval stream error socket debug server trace config value 63007
interval query queue value request client role socket field role field 3175
buffer commit user batch channel cache 73016
window patch update buffer warning thread 95797
buffer service handler level warning role response 18407
response socket error stream agent 99628
port client record config 54230
access update token queue table module role record query timeout pool role channel 29540
patch buffer audit warning schema update server gauge 61529
debug audit request report error request token schema 59465
channel query thread counter interval handler interval request port 73361
client audit counter queue schema interval gauge client port error buffer thread 6957
role trace role counter port query field 71306
patch audit rollback gauge trace host error patch status pool 63476
access module audit window record value buffer stream timeout response report field buffer record 21876
counter update trace table status service thread port status queue 56104
client window module batch update rollback table query client batch batch cache trace 86438
index response retry response config pool timeout window schema error port query queue agent 66415
index rollback module interval access status 80021
stream retry module metric audit batch retry 20168
batch interval thread report module audit cache record timeout 77417
commit access commit window queue response 81543
pool window handler query pool socket service retry client gauge channel 2206
host module service update port 39908
role config debug host level agent 99072
audit report pool trace client level response 14730
handler warning buffer warning 68332
commit pool thread warning record patch query gauge user 26089
schema timeout warning counter patch commit gauge token role 42569
window port table response timeout 15157
retry schema warning window 90136
thread window status q