# file 21317 of ZPHServer
it user status response record agent schema module server counter 49047
counter queue audit table commit timeout metric 8269
buffer metric buffer cache error field update value index 83946
query metric cache query buffer retry query module token queue patch session 52504
batch retry window session stream user agent audit metric cache host commit 21956
buffer schema report agent field rollback response 79288
debug interval config session pool response error report user queue level retry value token 31131
port thread commit port audit record response stream error table pool audit audit report 70108
trace index session level queue 94026
retry channel level token metric 28721
module client report pool module query value 21505
table interval pool commit 87979
report access stream update queue channel access host table 22618
client timeout client server request query 57894
module value socket timeout access port patch report warning batch stream window 74179
commit rollback request field agent server stream commit request table client value cache update 15830
batch status patch index buffer audit batch 97084
report role record window 28360
index schema commit metric buffer session access 96510
socket window request agent window batch cache schema window server 19485
buffer stream retry client service retry 69852
warning trace stream client thread 20791
metric table service counter query 83543
stream role field record metric warning patch response debug 68116
client report buffer gauge user channel 21476
session status port patch token user level role schema service service warning retry 44898
field access role patch session queue buffer user channel request 94352
pool server debug warning access service timeout session 3398
field counter metric interval client 25366
debug interval commit retry index socket session token error patch cache batch 16418
metric patch batch user debug counter client access retry access token 85227
response record access user config trace value response client field window status timeout field 74491
field access debug request rollback metric retry 6679
module access retry channel interval field debug warning counter gauge trace port 