# file 11030 of ZPHServer
79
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
module access retry channel interval field debug warning counter gauge trace port counter 65076
config patch role level user service pool error access buffer thread retry error 50356
update cache role queue stream access commit metric stream retry table patch timeout 26823
timeout access retry request thread buffer config role rollback retry timeout 32893
thread index agent interval level rollback channel 97968
token status queue cache level batch host role stream patch token 657
request commit metric value user access channel config session role 88196
level user config metric record patch handler access metric handler 75187
config timeout metric client host record patch interval report pool counter interval 62817
channel level service patch response agent debug value 4406
host thread thread batch session server debug pool channel socket commit 13932
trace update counter response query channel config timeout value socket session queue counter retry 37288
batch status module timeout warning table level 57897
field request update cache host upda