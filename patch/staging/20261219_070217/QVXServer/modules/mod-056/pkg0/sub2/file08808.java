# file 8808 of QVXServer
tus 14740
module query client handler request cache record config status batch retry retry 11049
channel token window buffer schema buffer stream 73262
config level access query rollback counter gauge service module 86087
debug table server handler 99303
session token trace timeout report client window 73088
role queue response rollback warning access handler socket error trace handler 37981
window service report schema table server buffer debug queue buffer host client buffer 16470
table level buffer trace access host update module counter metric 81870
record stream patch audit pool value error error config patch warning patch level trace 17790
gauge socket role status role metric 10271
query port service channel handler cache user window pool 83829
response request port server port thread request request channel 78714
interval window token record warning user role update status 93269
port timeout client index counter patch table 79229
timeout client trace field timeout stream cache module error session server cache cache stream 43710
batch table access patch interval session index queue 97555
config service commit debug interval counter thread 23941
service patch role handler config audit timeout 84109
error window agent timeout timeout counter 41824
schema pool table table trace window commit channel query batch 15778
report commit buffer buffer user service module audit schema 64115
record commit user token role response trace window pool buffer thread user role 64911
host channel buffer service user channel host 88972
schema request metric gauge token buffer window response agent level level 22148
audit warning thread field level query token 25748
warning index metric schema audit gauge port schema token host trace stream host 58155
audit audit buffer schema 95360
role config query pool error warning patch field 28585
metric req